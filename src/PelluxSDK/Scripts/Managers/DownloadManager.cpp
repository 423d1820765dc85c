/*
 * Queues download requests and works them off one by one on the main thread. `DownloadResource`
 * adds an item under the lock and starts `DownloadAll`, directly or through `MainThreadExecutor`;
 * that routine takes items until the queue is empty. For each, `Download` tries the cache, then
 * the network, and hands the outcome to the item's callback. Only the queue is shared between
 * threads and guarded by `_objLock`; `_isDownloading` has no lock because the main thread alone
 * touches it.
 */
#include "PelluxSDK/Scripts/Managers/DownloadManager.h"

#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/Utilities/SdkEncryptionUtils.h"
#include "PelluxSDK/Scripts/Utilities/SdkImageUtils.h"
#include "PelluxSDK/Scripts/Utilities/SdkLogger.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "engine/content/Fields.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace tapgrove::Pellux {

namespace {

using FileType = DownloadManager::FileType;
using Payload = DownloadManager::Payload;

/// Empty when the bytes should be a picture and are none, or one with too many pixels.
std::optional<Payload> Decode(std::string bytes, FileType type)
{
    // Text is accepted whatever its bytes, so an empty body is still a good text and not a failed
    // decode.
    if (type == FileType::Text)
        return bytes;
    return Bitmap::Decode(bytes);
}

// `data` has to hold the kind that `type` calls for, or `std::get` throws. `Receive` meets this by
// encoding what `Decode` gave it for the same type.
std::string Encode(const Payload& data, FileType type)
{
    if (type == FileType::Text)
        return std::get<std::string>(data);
    const auto& picture = std::get<Bitmap>(data);
    return type == FileType::ImagePng ? picture.EncodePng() : picture.EncodeJpg();
}

void WriteCache(const std::string& path, std::string_view bytes)
{
    try {
        Files::Replace(path, bytes);
    } catch (const FileError&) {
        // The download itself is good; it will only have to be made again.
    }
}

} // namespace

void DownloadManager::Describe(Fields<DownloadManager>& fields)
{
    fields.Add("_timeoutSeconds", &DownloadManager::_timeoutSeconds).Min(0.001);
}

void DownloadManager::OnCreate()
{
    SdkMonoSingleton::OnCreate();
    _startDownloads = {this, &DownloadManager::DoDownloadResource};
    // The result can be ignored here, because `Download` checks the folder again for each item.
    CheckCachedFolder();
}

void DownloadManager::GetText(std::string url, const DownloadOptions& downloadOptions, OnDownloadDone onDownloadDone)
{
    // The wrapping copies the cache and refresh flags and leaves the picture limits at their
    // defaults, which `Receive` does not apply to text.
    Instance()->DownloadResource(std::move(url), FileType::Text, DownloadImageOptions{downloadOptions},
                                 std::move(onDownloadDone));
}

void DownloadManager::GetPng(std::string url, const DownloadImageOptions& downloadOptions,
                             OnDownloadDone onDownloadDone)
{
    // The type decides the file extension and how the cached copy is encoded. `Decode` is not told
    // whether a PNG or a JPEG is expected.
    Instance()->DownloadResource(std::move(url), FileType::ImagePng, downloadOptions, std::move(onDownloadDone));
}

void DownloadManager::GetJpg(std::string url, const DownloadImageOptions& downloadOptions,
                             OnDownloadDone onDownloadDone)
{
    Instance()->DownloadResource(std::move(url), FileType::ImageJpg, downloadOptions, std::move(onDownloadDone));
}

void DownloadManager::DownloadResource(std::string url, FileType fileType,
                                       std::optional<DownloadImageOptions> downloadOptions,
                                       OnDownloadDone onDownloadDone)
{
    if (!downloadOptions)
        throw std::invalid_argument("DownloaOptions is null");
    {
        // The lock has to end with this block: on the main thread the call below can reach
        // `TakeNext` before it returns, and locking the same mutex twice would deadlock.
        const std::lock_guard lock(_objLock);
        _downloadList.push_back({std::move(url), fileType, *downloadOptions, std::move(onDownloadDone)});
    }
    if (std::this_thread::get_id() == _mainThread)
        DoDownloadResource();
    else
        MainThreadExecutor::Execute(_startDownloads);
}

std::string DownloadManager::PathCached()
{
    return Files::Join(Application::DataFolder(), "cached");
}

// The hash turns any address into a valid file name. With `ext` "256_128" a PNG becomes
// "<hash>_256_128.png"; with no `ext` it is "<hash>.png".
std::string DownloadManager::GetCachedFilePath(std::string_view url, FileType fileType, std::string_view ext)
{
    return Files::Join(PathCached(), fmt::format("{}{}{}.{}", SdkEncryptionUtils::GenerateMD5(url),
                                                 ext.empty() ? "" : "_", ext, GetExtFileType(fileType)));
}

std::string_view DownloadManager::GetExtFileType(FileType type)
{
    switch (type) {
    case FileType::Text:
        return "txt";
    case FileType::ImagePng:
        return "png";
    case FileType::ImageJpg:
        return "jpg";
    }
    // Reached only by a value outside the enum. `Download` takes the empty text as a sign not to
    // request anything.
    return "";
}

bool DownloadManager::CheckCachedFolder()
{
    try {
        Files::CreateFolder(PathCached());
        return true;
    } catch (const FileError& error) {
        SdkLogger::LogError(fmt::format("DownloadManager:{}", error.what()));
        return false;
    }
}

// Used for reading and writing alike, so both sides agree on the name. A 256 by 128 box gives the
// suffix "256_128", which keeps that copy apart from the full-size one; text never gets a suffix.
std::string DownloadManager::CachePathOf(const DownloadItem& item)
{
    const DownloadImageOptions& options = item.Options;
    const bool isFitted = item.Type != FileType::Text && options.MaxWidth > 0 && options.MaxHeight > 0;
    return GetCachedFilePath(item.Url, item.Type,
                             isFitted ? fmt::format("{}_{}", options.MaxWidth, options.MaxHeight) : "");
}

std::optional<DownloadManager::Outcome> DownloadManager::ReadCache(const DownloadItem& item)
{
    try {
        // A cached picture is not resized again, since `Receive` stored it after resizing. One
        // that does not decode counts as missing.
        if (std::optional<Payload> data = Decode(Files::Read(CachePathOf(item)), item.Type))
            return Outcome{Status::OK, "cached", std::move(*data)};
    } catch (const std::exception&) {
        // The download takes the place of a file that is missing or unreadable.
    }
    return std::nullopt;
}

DownloadManager::Outcome DownloadManager::Receive(const DownloadItem& item, const HttpResponse& response)
{
    if (!response.Succeeded())
        return {Status::Error, response.error};

    const DownloadImageOptions& options = item.Options;
    try {
        std::optional<Payload> data = Decode(response.body, item.Type);
        if (!data)
            return {Status::InValidType};
        // Null for text, which therefore skips the resizing. The cache is written afterwards, so
        // that it holds the picture as the caller gets it.
        if (auto* picture = std::get_if<Bitmap>(&*data)) {
            *picture = SdkImageUtils::ResizeTextureMaxSize(std::move(*picture), options.MaxWidth, options.MaxHeight,
                                                           options.IsOptimize);
        }
        if (options.IsCache)
            WriteCache(CachePathOf(item), Encode(*data, item.Type));
        return {Status::OK, "download", std::move(*data)};
    } catch (const std::exception& error) {
        return {Status::Exception, error.what()};
    }
}

void DownloadManager::DoDownloadResource()
{
    // A running routine will reach the new item by itself; a second one would download in
    // parallel.
    if (!_isDownloading)
        StartRoutine(DownloadAll());
}

std::optional<DownloadManager::DownloadItem> DownloadManager::TakeNext()
{
    const std::lock_guard lock(_objLock);
    if (_downloadList.empty())
        return std::nullopt;
    // Moved out under the lock, so that other threads can go on queueing during the download.
    DownloadItem item = std::move(_downloadList.front());
    _downloadList.pop_front();
    return item;
}

Routine DownloadManager::DownloadAll()
{
    // Raised for the whole run, so a callback that requests another download only adds to the
    // queue, and this loop picks it up. A worker that queues an item just after the last
    // `TakeNext` is not forgotten either: its posted start runs later on the main thread, when the
    // flag is down again.
    _isDownloading = true;
    while (std::optional<DownloadItem> item = TakeNext())
        co_await Download(std::move(*item));
    _isDownloading = false;
}

// The item is taken by value so that it lives in the coroutine across the wait for the network.
Routine DownloadManager::Download(DownloadItem item)
{
    const bool hasCache = CheckCachedFolder();
    // Without a folder the download still goes ahead, but nothing is written.
    item.Options.IsCache &= hasCache;

    // Starts as `Error`, which is what a type without an extension ends up reporting.
    Outcome outcome;
    // Asked before the network check, so cached items are served offline too. A refresh skips it.
    if (std::optional<Outcome> cached = hasCache && !item.Options.IsRefresh ? ReadCache(item) : std::nullopt) {
        outcome = std::move(*cached);
    } else if (!SdkUtils::IsNetworkReachable()) {
        outcome.status = Status::NoInternet;
    } else if (!GetExtFileType(item.Type).empty()) {
        const HttpRequest request = Http::Get(item.Url, {.timeoutSeconds = _timeoutSeconds});
        co_await request;
        outcome = Receive(item, request.Response());
    }
    item.OnDownloadDone(outcome.status, outcome.message, outcome.data);
}

} // namespace tapgrove::Pellux
