/*
 * Tests the widget that advertises other games in turn. A remote value holds the list as JSON
 * text; ParseGameList turns it into games, and the widget shows one at a time with its name and
 * downloaded icon, moving on after a set time. A tap reports the name and opens the link. Most
 * widget tests start the SDK with a list, place the widget on a canvas and read its children by
 * path.
 */
#include "PelluxSDK/Scripts/Components/OtherGames.h"

#include "PelluxSDK/SdkScreenTest.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "support/LoopbackServer.h"

#include <nlohmann/json.hpp>

namespace tapgrove::Pellux {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

class SdkOtherGames : public SdkScreenTest {
protected:
    static json Game(const char* name, const std::string& iconUrl, const char* link = "https://games.example/")
    {
        return {{"name", name}, {"link", link}, {"image_url", iconUrl}};
    }

    static std::string Listing(const std::vector<json>& games)
    {
        // The list is text inside the outer JSON, not a nested array, hence the two dumps.
        return json{{"cf_other_games", json(games).dump()}}.dump();
    }

    void MakeWidget(std::string_view fields = "{}")
    {
        SceneObject& canvas = Content::Spawn(R"({"components": {"Canvas": {}}})");
        widget = Make<OtherGames>("OtherGames", fields)->Owner();
        widget->SetParent(&canvas);
    }

    std::string Name() const { return widget->FindChild("Name")->Get<Text>()->GetText(); }
    // The image is disabled until the icon of the current game is there, so this tells a loaded
    // icon from a pending or failed one.
    bool HasIcon() const { return widget->FindChild("Frame/Icon")->Get<Image>()->IsEnabled(); }

    Ref<SceneObject> widget;
    LoopbackServer server;
    // Must stay below the server, because members are initialised in the order of declaration.
    const std::string icon = server.Serve("/icon", {.body = Bitmap::Blank(16, 16).EncodePng()});
};

using SdkOtherGamesThread = SdkOtherGames;

TEST(SdkOtherGamesList, KeepsTheWholeGamesUpToTheFirstFault)
{
    const std::string good = R"({"name": "A", "link": "l", "image_url": "i"})";
    struct Case {
        std::string text;
        const char* names;
        bool error;
    };
    // Entries that are not objects are skipped. A value of the wrong type reads as empty: that is
    // allowed for a name, but a game without a link or picture is dropped. A missing key ends the
    // list with an error and keeps the games before it, while broken JSON gives no games at all.
    // The deep nesting must neither exhaust the stack nor count as an error.
    for (const Case& c : {
             Case{"[" + good + ", 3, [], null, " + good + "]", "<A><A>", false},
             Case{R"([{"name": 5, "link": "l", "image_url": "i"}])", "<>", false},
             Case{R"([{"name": "B", "link": "l", "image_url": ""}, {"name": "C", "link": 1, "image_url": "i"}])", "",
                  false},
             Case{"[" + good + R"(, {"link": "l", "image_url": "i"}, )" + good + "]", "<A>", true},
             Case{R"({"game": )" + good + "}", "", false},
             Case{"[" + good + ",", "", true},
             Case{std::string(100'000, '[') + std::string(100'000, ']'), "", false},
         }) {
        // The nested case is 200,000 characters long, too much for a failure message.
        SCOPED_TRACE(c.text.substr(0, 200));
        const OtherGames::GameList list = OtherGames::ParseGameList(c.text);
        std::string names;
        for (const OtherGames::GameInfo& game : list.games)
            names += "<" + game.name + ">";
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(!list.error.empty(), c.error);
    }
}

TEST_F(SdkOtherGames, StaysHiddenWithoutAListAndATapBeforeAnyGameDoesNothing)
{
    MakeWidget();
    StartSdk();
    EXPECT_FALSE(widget->IsActive());

    Restart();
    MakeWidget();
    // The remote value itself is valid JSON; the list inside it is not.
    StartSdk(R"({"cf_other_games": "[oops"})");
    EXPECT_TRUE(TakeError("OtherGames: Init failed, details: "));
    TapPath("OtherGames");
    EXPECT_THAT(Events("other_game_click"), IsEmpty());
    EXPECT_THAT(GetDevice().openedUrls, IsEmpty());
}

TEST_F(SdkOtherGamesThread, RotatesInRealTimeAndAsksForEachIconOnceUnlessOffline)
{
    // The query makes C's icon another address for the downloader, while the server still counts
    // it under "/icon".
    StartSdk(Listing({Game("A", icon), Game("B", server.UrlOf("/missing")), Game("C", icon + "?c")}));
    // A paused game must not stop the rotation.
    Time::SetScale(0);
    MakeWidget();
    // Moves every later look a second past the change, away from the 15-second edge.
    Wait(1);

    std::vector<std::string> turns;
    for (int turn = 0; turn < 7; ++turn) {
        turns.push_back(Name() + (HasIcon() ? "+" : "-"));
        // The network is off only while B gives way to C. C therefore first appears without its
        // icon and gets it on the next round, once the device is online again.
        SetOnline(turn != 1);
        Wait(15);
    }
    EXPECT_THAT(turns, ElementsAre("A+", "B-", "C-", "A+", "B-", "C+", "A+"));
    // One request each for A and C. B's failed icon is not asked for again, unlike the one that
    // was merely offline.
    EXPECT_EQ(server.Requests("/icon"), 2);
    EXPECT_EQ(server.Requests("/missing"), 1);
}

TEST_F(SdkOtherGamesThread, DoesNotRotateWhileAnIconIsOnItsWay)
{
    StartSdk(Listing({Game("A", icon), Game("B", icon)}));
    // Each of these takes a frame, ahead of the icon.
    for (int i = 0; i < 20; ++i)
        DownloadManager::GetText(server.UrlOf("/missing"), {});
    MakeWidget(R"({"_timeRefresh": 0.1})");
    // Twelve frames are fewer than the twenty downloads ahead, so A's icon is still waiting and
    // the 0.1-second refresh must not move on to B.
    Frames(12);
    EXPECT_EQ(Name(), "A");
    EXPECT_TRUE(WaitUntil([this] { return Name() == "B"; }, 1));
}

TEST_F(SdkOtherGamesThread, ANameThatDoesNotFitIsCutShortButReportedWhole)
{
    const std::string saga = "Pebble Pond Adventures: The Return of the Heron King";
    // These overflow in different ways: a long phrase, a single word with no place to break, and
    // too many lines.
    for (const std::string& name : {saga, std::string(100'000, 'W'), std::string("a\nb\nc\nd")}) {
        Restart();
        StartSdk(Listing({Game(name.c_str(), icon)}));
        MakeWidget();
        TapPath("OtherGames");
        EXPECT_FALSE(widget->FindChild("Name")->Get<Text>()->Overflows());
        EXPECT_THAT(Name(), AllOf(testing::StartsWith(name.substr(0, 3)), testing::EndsWith("…")));
    }
    // The event carries the full name, not the shortened one on the screen.
    EXPECT_EQ(Events("other_game_click").at(0), R"(other_game_click {"name":")" + saga + "\"}");
}

TEST_F(SdkOtherGamesThread, OpensOnlyWebAndStoreLinks)
{
    // A local path and something shaped like a command-line option must never reach the device's
    // opener.
    StartSdk(Listing({Game("Web", icon), Game("File", icon, "file:///etc/passwd"), Game("Flag", icon, "--manual"),
                      Game("Store", icon, "market://details?id=a")}));
    MakeWidget();
    for (int turn = 0; turn < 4; ++turn) {
        TapPath("OtherGames");
        // One full turn brings up the next game, so the four taps meet the four links in order.
        Wait(15);
    }
    EXPECT_THAT(GetDevice().openedUrls, ElementsAre("https://games.example/", "market://details?id=a"));
    EXPECT_EQ(Events("other_game_click").at(0), R"(other_game_click {"name":"Web"})");
    // The click goes to analytics but not to the attribution log.
    EXPECT_THAT(AttributionLines(dataFolder), Not(Contains(testing::StartsWith("other_game_click"))));
}

} // namespace
} // namespace tapgrove::Pellux
