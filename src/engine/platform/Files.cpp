/*
 * Reads, maps, replaces and appends files, turning error codes into FileError. OpenFile holds a
 * descriptor for the length of one operation and sends its reads, writes and syncs through Retry,
 * which reports failures by way of CheckCall and Check. Replace and Append share one lock, while
 * reading and mapping take none.
 */
#include "engine/platform/Files.h"

#include "engine/core/AppLocal.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <mutex>

namespace tapgrove::Files {
namespace {

namespace fs = std::filesystem;

/// Writers take turns, because two that replace one file share its temporary name.
std::mutex writing;
std::function<int(Step, const std::string&)> injectedFault;

void Check(std::error_code error, std::string_view action, const std::string& path)
{
    if (error)
        throw FileError(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

/// `result` is that of a system call.
void CheckCall(ssize_t result, std::string_view action, const std::string& path)
{
    // The error number means something only after a failed call; after a success it may still hold
    // an older error.
    Check({result < 0 ? errno : 0, std::generic_category()}, action, path);
}

void BeforeStep(Step step, const std::string& path)
{
    // An injected fault takes the same path as a real one, so callers get the same FileError.
    // Replace holds the lock while this reads the hook.
    Check({injectedFault ? injectedFault(step, path) : 0, std::generic_category()}, "write", path);
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        // Throwing here skips the destructor, so a descriptor of -1 is never closed.
        CheckCall(descriptor, "open", path);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string ReadAll() const
    {
        std::string bytes;
        std::array<char, 16384> buffer;
        // A count of 0 marks the end of the file, so the size need not be known beforehand.
        while (const std::size_t count =
                   Retry("read", [&] { return ::read(descriptor, buffer.data(), buffer.size()); }))
            bytes.append(buffer.data(), count);
        return bytes;
    }

    Mapping Map() const
    {
        const std::size_t size = Retry("read", [&] { return ::lseek(descriptor, 0, SEEK_END); });
        void* const start = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        CheckCall(start == MAP_FAILED ? -1 : 0, "read", path);
        // The mapping stays valid after the descriptor is closed, which happens as soon as Map
        // returns. The deleter carries the size because munmap needs it.
        return {{start, [size](void* mapped) { ::munmap(mapped, size); }}, size};
    }

    void Write(std::string_view bytes) const
    {
        // One call may take only part of the bytes: if 6000 of 10000 are written, the next round
        // offers the other 4000.
        while (!bytes.empty())
            bytes.remove_prefix(Retry("write", [&] { return ::write(descriptor, bytes.data(), bytes.size()); }));
    }

    void Sync() const
    {
        Retry("sync", [&] { return ::fsync(descriptor); });
    }

private:
    template <class Call>
    std::size_t Retry(std::string_view action, Call call) const
    {
        // A signal can interrupt a call before it has done anything, and then it is simply
        // repeated. The cast below is sound because CheckCall has thrown for negative results.
        ssize_t result = call();
        while (result < 0 && errno == EINTR)
            result = call();
        CheckCall(result, action, path);
        return static_cast<std::size_t>(result);
    }

    std::string path;
    int descriptor;
};

void CreateFolderOf(const std::string& path)
{
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty())
        CreateFolder(folder);
}

} // namespace

std::string Join(std::string_view folder, std::string_view name)
{
    // The folders "saves" and "saves/" both give "saves/a.json" for "a.json"; an empty folder
    // leaves the name alone.
    return fmt::format("{}{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/", name);
}

bool Exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

Mapping Map(const std::string& path)
{
    return OpenFile(path, O_RDONLY).Map();
}

void CreateFolder(const std::string& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "create the folder", path);
}

void Rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move " + from + " to", to);
}

void Replace(const std::string& path, std::string_view bytes)
{
    const std::lock_guard lock(writing);
    const std::string temporary = path + ".tmp";
    try {
        BeforeStep(Step::Create, path);
        CreateFolderOf(path);
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        BeforeStep(Step::Write, path);
        file.Write(bytes);
        BeforeStep(Step::Sync, path);
        // Syncing comes before the rename, so that the new name never stands for bytes that have
        // not been flushed yet.
        file.Sync();
        BeforeStep(Step::Rename, path);
        Rename(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        // Whichever step failed, the temporary file is removed and the caller gets the original
        // error.
        throw;
    }
}

void Append(const std::string& path, std::string_view bytes, std::size_t rotateAt)
{
    const std::lock_guard lock(writing);
    std::error_code missing;
    // A size that cannot be read is treated as a missing file. With rotateAt 1000, a file of 900
    // bytes takes 100 more, but 200 more move it to ".1" first, over any earlier one. An empty
    // file is never moved, so an oversized piece is still written whole.
    const std::uintmax_t size = fs::file_size(path, missing);
    if (missing)
        CreateFolderOf(path);
    else if (size > 0 && size + bytes.size() > rotateAt)
        Rename(path, path + ".1");
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void InjectFaults(std::function<int(Step step, const std::string& path)> fault)
{
    const std::lock_guard lock(writing);
    injectedFault = std::move(fault);
    OnAppEnd([] { injectedFault = nullptr; });
}

} // namespace tapgrove::Files
