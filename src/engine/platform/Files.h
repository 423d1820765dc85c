#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tapgrove {

/// Its text says what could not be done, to which file, and why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole files, as bytes in a string. What fails throws `FileError`. Any thread may call these.
namespace Files {

std::string Join(std::string_view folder, std::string_view name);

/// True for a file or a folder. Never throws.
bool Exists(const std::string& path);
std::string Read(const std::string& path);

/// A file as memory, for as long as `start` is held. Only the parts that are touched are fetched.
struct Mapping {
    std::shared_ptr<const void> start;
    std::size_t size = 0;
};

Mapping Map(const std::string& path);

/// Makes the folder and those above it, where they are missing.
void CreateFolder(const std::string& path);
void Rename(const std::string& from, const std::string& to);

/// Writes a temporary file, syncs it and renames it over `path`, which is therefore always either the old file or the
/// new one. A missing folder is made.
void Replace(const std::string& path, std::string_view bytes);

/// Adds to the end of a file. One that would grow past `rotateAt` bytes first becomes `path` + ".1".
void Append(const std::string& path, std::string_view bytes, std::size_t rotateAt);

enum class Step { Create, Write, Sync, Rename };

/// For tests: until the app ends, `Replace` asks `fault` before each step, and fails with the error number that it
/// gives, unless that is 0. Set it on the main thread.
void InjectFaults(std::function<int(Step step, const std::string& path)> fault);

} // namespace Files
} // namespace tapgrove
