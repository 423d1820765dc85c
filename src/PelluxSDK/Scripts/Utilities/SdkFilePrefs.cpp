/*
 * Keeps each value as a whole file. Reading and writing share one path, made from the checked key,
 * and file errors stop here as the default value or false.
 */
#include "PelluxSDK/Scripts/Utilities/SdkFilePrefs.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace tapgrove::Pellux::SdkFilePrefs {

namespace {

std::string PathOf(std::string_view key)
{
    // The length of 3 makes the null character part of the set.
    if (key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        throw FileError("A key cannot name a folder");
    return Files::Join(Application::DataFolder(), NewKey(key));
}

} // namespace

std::string NewKey(std::string_view key)
{
    return std::string("am_").append(key);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    try {
        return Files::Read(PathOf(key));
    } catch (const FileError&) {
        return std::string(defaultValue);
    }
}

bool SetString(std::string_view key, std::string_view value)
{
    // `PathOf` is inside the try, so a refused key also ends as false.
    try {
        Files::Replace(PathOf(key), value);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace tapgrove::Pellux::SdkFilePrefs
