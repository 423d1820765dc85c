/*
 * Drives the download queue against a local HTTP server and a real cache folder. A request goes
 * through DownloadResource or a typed shortcut such as GetText, is answered from the cache or the
 * server, and ends in a callback that Note turns into one line of text. Those lines collect in the
 * fixture's answers, so a test can check status, source, content and order together. Server
 * request counts show which answers came from the cache. Picture fitting is also checked directly,
 * without the queue.
 */
#include "PelluxSDK/Scripts/Managers/DownloadManager.h"

#include "PelluxSDK/Scripts/Utilities/SdkImageUtils.h"
#include "PelluxSDK/SdkFoundationTest.h"
#include "engine/platform/Files.h"
#include "support/LoopbackServer.h"

#include <cerrno>

namespace tapgrove::Pellux {
namespace {

using FileType = DownloadManager::FileType;
using testing::ElementsAre;
using testing::StartsWith;

constexpr DownloadImageOptions Icon{.MaxWidth = 128, .MaxHeight = 128};

// The alias below gives the same fixture a second suite name, so the tests that run downloads can
// be filtered apart from those that do not.
class SdkDownloadThread : public SdkFoundationTest {
protected:
    SdkDownloadThread() { CreateSdk(); }

    /// Notes the answer as "status|message|data", a picture by its size.
    DownloadManager::OnDownloadDone Note()
    {
        // The callback has no owner that could cancel it, so the fixture it captures must outlive
        // every request still queued.
        return DownloadManager::OnDownloadDone::Unbound(
            [this](DownloadManager::Status status, const std::string& message, const DownloadManager::Payload& data) {
                // A payload that holds neither a picture nor text leaves this empty, which is why
                // failures end in a bare "|".
                std::string content;
                if (const auto* picture = std::get_if<Bitmap>(&data))
                    content = fmt::format("{}x{}", picture->width, picture->height);
                else if (const auto* text = std::get_if<std::string>(&data))
                    content = *text;
                answers.push_back(fmt::format("{}|{}|{}", EnumName(status), message, content));
            });
    }

    std::string Fetch(const std::string& url, FileType type = FileType::Text, DownloadImageOptions how = {})
    {
        // Old answers must go first, or the wait would end at once with the previous result. A
        // callback that does not come within a second gives "no answer" instead of a hang.
        answers.clear();
        DownloadManager::Instance()->DownloadResource(url, type, how, Note());
        return WaitUntil([this] { return !answers.empty(); }, 1) ? answers.front() : "no answer";
    }

    LoopbackServer server;
    std::vector<std::string> answers;
};

using SdkDownload = SdkDownloadThread;

TEST(SdkImageUtils, ShrinksToTheBoxAndPadsToMultiplesOfFour)
{
    using SdkImageUtils::Size;
    struct Case {
        Size source, box;
        bool pad;
        Size result;
    };
    // 300 x 200 in a box of 128 scales to 128 x 85.3, cut to 85, and padding lifts that to 88.
    // Smaller pictures are not enlarged. A zero side in the box turns shrinking off, so 300 x 201
    // is only padded, to 204. Half a pixel is dropped (2.5 becomes 2), and a side that would
    // shrink to nothing still ends up as 4 with padding.
    for (const Case& c : {Case{{300, 200}, {128, 128}, true, {128, 88}}, Case{{300, 200}, {128, 128}, false, {128, 85}},
                          Case{{100, 60}, {128, 128}, true, {100, 60}}, Case{{300, 201}, {128, 0}, true, {300, 204}},
                          Case{{5, 256}, {128, 128}, false, {2, 128}}, Case{{1000, 1}, {128, 128}, true, {128, 4}}}) {
        const Bitmap fitted = SdkImageUtils::ResizeTextureMaxSize(Bitmap::Blank(c.source.width, c.source.height),
                                                                  c.box.width, c.box.height, c.pad);
        EXPECT_EQ((Size{fitted.width, fitted.height}), c.result) << c.source.width << " x " << c.source.height;
    }
    // The result has the 2:1 shape of 400 by the source's own 200, not the source's 3:2: the zero
    // keeps the height, and 400 x 200 fitted into 100 x 100 is 100 x 50.
    EXPECT_EQ(SdkImageUtils::GetNewSize({300, 200}, 400, 0, 100, 100), (Size{100, 50}));
}

TEST_F(SdkDownload, NamesCacheFilesByAddressSizeAndType)
{
    // The folder is there before the first download.
    EXPECT_TRUE(dataFolder.Has("cached"));
    EXPECT_EQ(DownloadManager::GetCachedFilePath("abc", FileType::Text),
              dataFolder.PathOf("cached/900150983cd24fb0d6963f7d28e17f72.txt"));
    // The size becomes part of the name, so one address can be cached in several sizes without one
    // overwriting another.
    EXPECT_EQ(DownloadManager::GetCachedFilePath("abc", FileType::ImageJpg, "128_64"),
              dataFolder.PathOf("cached/900150983cd24fb0d6963f7d28e17f72_128_64.jpg"));
    // Missing options are refused by an exception to the caller, not by an answer through the
    // callback.
    EXPECT_THROW(DownloadManager::Instance()->DownloadResource("abc", FileType::Text, std::nullopt),
                 std::invalid_argument);
}

TEST_F(SdkDownloadThread, TheOptionsDecideWhetherTheCacheIsReadAndWritten)
{
    const std::string url = server.Serve("/news", {.body = "first"});
    // Without the cache nothing is written either; otherwise the next call would answer "cached".
    EXPECT_EQ(Fetch(url, FileType::Text, {{.IsCache = false}}), "OK|download|first");
    EXPECT_EQ(Fetch(url), "OK|download|first");
    server.Serve("/news", {.body = "second"});
    EXPECT_EQ(Fetch(url), "OK|cached|first");
    // A refresh skips reading but still writes, so the call after it finds "second" in the cache.
    EXPECT_EQ(Fetch(url, FileType::Text, {{.IsRefresh = true}}), "OK|download|second");
    EXPECT_EQ(Fetch(url), "OK|cached|second");
    // The count carries on when the path is served anew: one request without the cache, one to
    // fill it and one refresh.
    EXPECT_EQ(server.Requests("/news"), 3);
}

TEST_F(SdkDownloadThread, APictureIsCachedAsFittedAndALaterLaunchHasItAtOnceOffline)
{
    const std::string url = server.Serve("/icon", {.body = Bitmap::Blank(300, 200).EncodePng()});
    EXPECT_EQ(Fetch(url, FileType::ImageJpg, Icon), "OK|download|128x88");
    // The name holds the box that was asked for, 128_128, not the fitted size of 128 x 88. The two
    // bytes open a JPEG file, so the PNG from the server was encoded again.
    EXPECT_THAT(Files::Read(DownloadManager::GetCachedFilePath(url, FileType::ImageJpg, "128_128")),
                StartsWith("\xFF\xD8"));
    // Another type and no size make another cache name, so the full picture is downloaded
    // separately.
    EXPECT_EQ(Fetch(url, FileType::ImagePng), "OK|download|300x200");

    SetOnline(false);
    Restart();
    CreateSdk();
    answers.clear();
    DownloadManager::GetJpg(url, Icon, Note());
    DownloadManager::GetPng(url, {}, Note());
    DownloadManager::GetPng(url, Icon, Note());
    // No frame has run since the calls, so cached pictures and the lack of a network are both
    // answered inside the call. The last request fails because a PNG in icon size was never
    // cached, although the other two forms were.
    EXPECT_THAT(answers, ElementsAre("OK|cached|128x88", "OK|cached|300x200", "NoInternet||"));
}

TEST_F(SdkDownloadThread, WhatIsNotASmallPictureFromTheWebFailsAndIsNotCached)
{
    const std::string picture = Bitmap::Blank(4, 4).EncodePng();
    // The picture itself is valid, so only where it lies can make the local file and the redirect
    // to it fail.
    dataFolder.Write("private.png", picture);
    const std::string localFile = "file://" + dataFolder.PathOf("private.png");

    struct Case {
        std::string url;
        const char* answer;
    };
    constexpr const char* Failure = R"(Error\|.+\|)";
    // Transport failures carry a message, while content that arrives but is refused gives
    // InValidType without one. The heavy body starts with a good picture and exceeds the byte
    // limit by the picture's own length. The vast one is refused for being 4100 pixels each way.
    for (const Case& c : {
             Case{server.UrlOf("/missing"), Failure},
             Case{localFile, Failure},
             Case{server.Serve("/redirect", {.status = 302, .location = localFile}), Failure},
             Case{server.Serve("/heavy", {.body = picture + std::string(HttpOptions{}.maxBytes, ' ')}), Failure},
             Case{server.Serve("/words", {.body = "no picture"}), R"(InValidType\|\|)"},
             Case{server.Serve("/vast", {.body = Bitmap::Blank(4100, 4100).EncodePng()}), R"(InValidType\|\|)"},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_THAT(Fetch(c.url, FileType::ImagePng), testing::MatchesRegex(c.answer));
        EXPECT_FALSE(Files::Exists(DownloadManager::GetCachedFilePath(c.url, FileType::ImagePng)));
    }
    EXPECT_EQ(Fetch(server.UrlOf("/words"), static_cast<FileType>(7)), "Error||");
}

TEST_F(SdkDownloadThread, ABadCacheNeverSpoilsADownload)
{
    const std::string url = server.Serve("/icon", {.body = Bitmap::Blank(8, 8).EncodePng()});
    const std::string file = DownloadManager::GetCachedFilePath(url, FileType::ImagePng);
    // A cached file that cannot be decoded counts as absent, and the download then replaces it, as
    // the 8x8 read further down shows.
    Files::Replace(file, "damaged");
    EXPECT_EQ(Fetch(url, FileType::ImagePng), "OK|download|8x8");

    // A write that fails leaves the old file whole.
    server.Serve("/icon", {.body = Bitmap::Blank(12, 12).EncodePng()});
    // Returning an error number makes that step fail and 0 lets it go on. Here the disk is full
    // just when the new file is to be synced.
    Files::InjectFaults([](Files::Step step, const std::string&) { return step == Files::Step::Sync ? ENOSPC : 0; });
    EXPECT_EQ(Fetch(url, FileType::ImagePng, {{.IsRefresh = true}}), "OK|download|12x12");
    EXPECT_EQ(Fetch(url, FileType::ImagePng), "OK|cached|8x8");
    Files::InjectFaults({});

    const std::string text = server.Serve("/text", {.body = "hello"});
    // A folder at the file's path can be neither read as text nor replaced by a file.
    Files::CreateFolder(DownloadManager::GetCachedFilePath(text, FileType::Text));
    EXPECT_EQ(Fetch(text), "OK|download|hello");

    Files::Rename(dataFolder.PathOf("cached"), dataFolder.PathOf("moved"));
    // With a file where the folder was, no cache path below it can be opened or created.
    dataFolder.Write("cached", "a file in the folder's place");
    EXPECT_EQ(Fetch(text), "OK|download|hello");
    EXPECT_TRUE(TakeError("DownloadManager:"));
}

TEST_F(SdkDownloadThread, TheQueueGoesOnInOrderPastASilentServerAndAFailingCallback)
{
    // The fixture has already made a manager. It has to go before one with the short timeout can
    // take its place.
    Restart();
    Content::Spawn(R"({"components": {"DownloadManager": {"_timeoutSeconds": 0.05}}})");
    const std::string cached = server.UrlOf("/cached");
    Files::Replace(DownloadManager::GetCachedFilePath(cached, FileType::Text), "kept");

    DownloadManager::GetText(server.Serve("/silent", {.hangs = true}), {}, Note());
    DownloadManager::GetText(
        cached, {}, DownloadManager::OnDownloadDone::Unbound([](auto&&...) { throw std::runtime_error("oops"); }));
    DownloadManager::GetText(cached, {}, Note());
    // The cached text could be answered at once on an idle queue, but it waits behind the silent
    // request to keep the order.
    EXPECT_THAT(answers, testing::IsEmpty());
    Frames(5);
    EXPECT_THAT(answers, ElementsAre(StartsWith("Error|"), "OK|cached|kept"));
    EXPECT_TRUE(TakeError("oops"));
}

TEST_F(SdkDownloadThread, OtherThreadsMayQueueWhileItRuns)
{
    constexpr int Requests = 50;
    const std::string url = server.Serve("/text", {.body = "hello"});
    DownloadManager& manager = *DownloadManager::Instance();
    // The callback is built on the main thread and handed over as a copy; the other thread does
    // nothing but queue.
    std::thread other([&, note = Note()] {
        for (int i = 0; i < Requests; ++i)
            manager.DownloadResource(url, FileType::Text, DownloadImageOptions{}, note);
    });
    Frames(5);
    other.join();
    // Takes whatever was queued after the last of the earlier frames.
    Frames(5);
    // The list has no lock, so this relies on callbacks running on the thread that runs the
    // frames.
    EXPECT_EQ(answers.size(), Requests);
    // The first request fills the cache and the other 49 are answered from it.
    EXPECT_EQ(server.Requests("/text"), 1);
}

} // namespace
} // namespace tapgrove::Pellux
