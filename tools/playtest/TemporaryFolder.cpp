/*
 * Makes a folder with a unique name, reads and writes whole files in it, and deletes it with its
 * contents at the end.
 */
#include "playtest/TemporaryFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tapgrove {
namespace {

std::filesystem::path ParentIn(TemporaryFolder::Place place)
{
    constexpr const char* SharedMemory = "/dev/shm";
    // Asks for write access, not just existence, before choosing shared memory.
    const bool inMemory = place == TemporaryFolder::Place::Memory && access(SharedMemory, W_OK) == 0;
    return inMemory ? SharedMemory : std::filesystem::temp_directory_path();
}

} // namespace

TemporaryFolder::TemporaryFolder(Place place) : path(ParentIn(place) / "tapgrove-XXXXXX")
{
    // Replaces the six X's in place, so `path` holds the real name only after this call.
    if (!mkdtemp(path.data()))
        throw std::runtime_error("Could not make " + path);
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TemporaryFolder::PathOf(std::string_view file) const
{
    // `file` must be relative, as joining an absolute path would drop the folder.
    return std::filesystem::path(path) / file;
}

bool TemporaryFolder::Has(std::string_view file) const
{
    return std::filesystem::exists(PathOf(file));
}

std::string TemporaryFolder::Read(std::string_view file) const
{
    std::ostringstream text;
    // A file that did not open inserts nothing, which leaves the result empty.
    text << std::ifstream(PathOf(file), std::ios::binary).rdbuf();
    return text.str();
}

void TemporaryFolder::Write(std::string_view file, std::string_view text) const
{
    const std::filesystem::path target = PathOf(file);
    std::filesystem::create_directories(target.parent_path());
    // The stream closes at the end of this statement, so the text can be read back at once.
    std::ofstream(target, std::ios::binary) << text;
}

} // namespace tapgrove
