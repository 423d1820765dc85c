#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/Callback.h"
#include "engine/platform/Bitmap.h"
#include "engine/platform/Http.h"

#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace tapgrove::Pellux {

struct DownloadOptions {
    /// Write what was downloaded to the cache.
    bool IsCache = true;
    /// Download even what the cache has.
    bool IsRefresh = false;
};

struct DownloadImageOptions : DownloadOptions {
    /// The box, in pixels, that the picture is shrunk to fit; 0 is no limit.
    int MaxWidth = 0;
    int MaxHeight = 0;
    /// Raise the sides to multiples of 4, as block compression needs. Our renderer takes no compressed textures, so
    /// the pixels stay as they then are.
    bool IsOptimize = true;
};

/// Downloads texts and pictures one at a time, and keeps them in the data folder so that a later launch has them at
/// once. The cache never expires.
class DownloadManager : public SdkMonoSingleton<DownloadManager> {
public:
    enum class FileType { Text, ImagePng, ImageJpg };
    enum class Status { OK, Error, NoInternet, InValidType, Exception };

    /// Nothing after a failure, else the text or the picture.
    using Payload = std::variant<std::monostate, std::string, Bitmap>;
    /// The message is "cached" or "download" after a success. With nothing queued before it, a request that needs no
    /// network is answered inside the call.
    using OnDownloadDone = Callback<void(Status status, const std::string& message, const Payload& data)>;

    static void Describe(Fields<DownloadManager>& fields);
    void OnCreate() override;

    static void GetText(std::string url, const DownloadOptions& downloadOptions, OnDownloadDone onDownloadDone = {});
    static void GetPng(std::string url, const DownloadImageOptions& downloadOptions,
                       OnDownloadDone onDownloadDone = {});
    static void GetJpg(std::string url, const DownloadImageOptions& downloadOptions,
                       OnDownloadDone onDownloadDone = {});
    /// From any thread; the work and the callback are the main thread's. Throws `std::invalid_argument` without
    /// options.
    void DownloadResource(std::string url, FileType fileType, std::optional<DownloadImageOptions> downloadOptions,
                          OnDownloadDone onDownloadDone = {});

    static std::string PathCached();
    /// `ext` tells the sizes of one picture apart.
    static std::string GetCachedFilePath(std::string_view url, FileType fileType, std::string_view ext = {});
    static std::string_view GetExtFileType(FileType type);
    /// Makes the cache folder where it is missing. False, with an error logged, when it cannot.
    static bool CheckCachedFolder();

private:
    struct DownloadItem {
        std::string Url;
        FileType Type;
        DownloadImageOptions Options;
        DownloadManager::OnDownloadDone OnDownloadDone;
    };

    struct Outcome {
        Status status = Status::Error;
        std::string message;
        Payload data;
    };

    static std::string CachePathOf(const DownloadItem& item);
    /// Empty unless the file is there and good.
    static std::optional<Outcome> ReadCache(const DownloadItem& item);
    static Outcome Receive(const DownloadItem& item, const HttpResponse& response);

    void DoDownloadResource();
    std::optional<DownloadItem> TakeNext();
    Routine DownloadAll();
    Routine Download(DownloadItem item);

    double _timeoutSeconds = 30;

    std::mutex _objLock;
    std::deque<DownloadItem> _downloadList;
    bool _isDownloading = false;
    const std::thread::id _mainThread = std::this_thread::get_id();
    /// `DoDownloadResource`, bound ahead because other threads may not.
    Action _startDownloads;
};

} // namespace tapgrove::Pellux
