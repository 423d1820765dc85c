#pragma once

#include <string>

namespace tapgrove {

/// A new, empty folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
public:
    /// A folder in `Memory` is for runs by the hundred, whose saves should not each wait for the disk. Where the system
    /// has no such place, it is on the disk too.
    enum class Place { Disk, Memory };

    explicit TemporaryFolder(Place place = Place::Disk);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    std::string PathOf(std::string_view file) const;

    bool Has(std::string_view file) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view file) const;
    /// Makes the folders on the way.
    void Write(std::string_view file, std::string_view text) const;

private:
    std::string path;
};

} // namespace tapgrove
