/*
 * Drives the game with weighted random deeds and throws at the first error in its log. Each
 * stretch settles the strength of a tap and whether coins are topped up, then does 60 deeds and
 * reads the log after each. Between some stretches, and once at the end, a plain player takes over
 * and must reach new milestones from the state it finds. The choices come from one random stream,
 * so adding or moving a single draw changes what a seed plays. Deeds also share the harness: a
 * finger that one leaves down stays down for the next.
 */
#include "monkey/Monkey.h"

#include "engine/core/Names.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/match/save/SaveFormat.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "monkey/PlainPlayer.h"
#include "playtest/Player.h"

#include <algorithm>

namespace tapgrove {
namespace {

constexpr int DeedsInAStretch = 60;
constexpr int Overwhelming = 100'000;

/// Every kind of ad, as often as the game allows, and a game to promote.
constexpr std::string_view PushyRemoteConfig = R"({
    "ad_break_active": "true", "ad_break_time_show": "25", "ad_banner_collapsible_active": "true",
    "ad_inters_step": "1", "ad_inters_time_interval": "1", "ad_inters_time_play_to_show": "1",
    "ad_inters_time_first_open_to_show": "1", "ad_openad_time_interval_show": "1",
    "ad_openad_show_in_first_open": "true", "app_unload_unused_assets_on_low_memory": "true",
    "cf_other_games": "[{\"name\": \"Pond\", \"link\": \"https://games.example/\", \"image_url\": \"none\"}]"})";

/// Lines of the log that show how far the play has come.
constexpr std::pair<std::string_view, const char*> Landmarks[] = {{"begins.", "waves begun"},
                                                                  {"data.wave is", "runs continued"},
                                                                  {"Victory! All rounds", "runs won"},
                                                                  {"Lose", "runs lost"}};

/// A backpack's worth, which the shops would take a whole run to offer.
SkillSaveData RandomSkills(RandomStream& random)
{
    // Relies on `MechanicInventoryAmount` being the last skill and on the values running from 0
    // without gaps.
    constexpr int SkillCount = static_cast<int>(SkillId::MechanicInventoryAmount) + 1;
    std::vector<IdCount> skills(4);
    for (IdCount& skill : skills)
        skill = {std::string(EnumName(static_cast<SkillId>(random.Range(0, SkillCount)))), 1};
    return {.ownedSkills = skills, .inventorySkills = skills};
}

} // namespace

// The tally belongs to the caller and may add up several monkeys. `dataFolder` is declared before
// `game`, so the folder outlives the harness that uses it.
Monkey::Monkey(std::uint64_t seed, Tally& tally) : random(seed), tally(tally)
{
    game.options.dataFolder = dataFolder.Path();
}

void Monkey::Play(int stretches)
{
    // Has to precede the launch, so that the files it writes are there when the game first starts.
    ChooseSurroundings();
    Relaunch();
    // A stretch ends with a hand-over in 40% of cases and with a skip in 0.6 * 0.3 = 18%; the
    // other 42% run straight on into the next.
    for (int stretch = 0; stretch < stretches; ++stretch) {
        ChooseLuck();
        for (int deed = 0; deed < DeedsInAStretch; ++deed)
            DoAnything();
        // Not always, since the plain player tidies up what the next stretch might have made worse.
        if (Chance(0.4f))
            RequireAWayOn(1);
        else if (Chance(0.3f))
            SkipToAnotherWave();
    }
    RequireAWayOn(3);
    game.Quit();
    // Quitting may log something as well, so the log is read once more.
    CheckLog();
}

void Monkey::ChooseSurroundings()
{
    game.GetDevice().metrics.dpi = OneOf<float>({96, 160, 420});
    if (Chance(0.3f))
        dataFolder.Write("remote-config.json", PushyRemoteConfig);
    if (Chance(0.4f)) {
        const char* trouble =
            OneOf({R"("latency": 4, "fillRate": 0.5)", R"("holdSeconds": 5)", R"("failure": "LoadSilent")",
                   R"("failure": "ShowFails")", R"("failure": "ShowSilent")"});
        // Doubled braces print as single ones, which gives, for example, {"All": {"failure":
        // "ShowFails"}}.
        dataFolder.Write("ad-network.json", fmt::format(R"({{"All": {{{}}}}})", trouble));
    }
}

void Monkey::ChooseLuck()
{
    strength = OneOf({0, 1, 40, Overwhelming});
    rich = Chance(0.6f);
    game.UseMouse(Chance(0.5f));
}

void Monkey::DoAnything()
{
    // The weights need not add up to anything in particular. They come to 99.9 now, so each is
    // close to a percentage.
    static constexpr Deed Deeds[] = {{"taps", 30, &Monkey::Tap},
                                     {"bursts of taps", 6, &Monkey::TapRapidly},
                                     {"pairs of taps", 6, &Monkey::TapTwoThings},
                                     {"drags", 10, &Monkey::Drag},
                                     {"holds", 5, &Monkey::HoldOrLetGo},
                                     {"hovers", 3, &Monkey::Hover},
                                     {"escapes", 3, &Monkey::Escape},
                                     {"idles", 10, &Monkey::Idle},
                                     {"resizes", 1.5f, &Monkey::Resize},
                                     {"spells in the background", 1.5f, &Monkey::StepAway},
                                     {"network changes", 1, &Monkey::ToggleNetwork},
                                     {"low-memory warnings", 0.5f, &Monkey::LowMemory},
                                     {"plain spells", 22, &Monkey::PlayPlainly},
                                     {"relaunches", 0.4f, &Monkey::Relaunch}};
    std::vector<float> weights;
    for (const Deed& deed : Deeds)
        weights.push_back(deed.weight);
    const Deed& deed = Deeds[random.WeightedIndex(weights)];

    // An earlier deed may have made the game quit.
    if (!game.IsRunning())
        Relaunch();
    // Set again before each deed, because the last one may have relaunched the game or begun
    // another run. Outside a run there may be no manager at all.
    if (SkillManager* skills = SkillManager::Instance(); skills && strength > 0)
        skills->OverrideBaseClickDamage(strength, strength);
    // A purse of 150 becomes 650, while one of 200 is left alone.
    if (ShopManager* wallet = ShopManager::Instance(); wallet && rich && wallet->Coins() < 200)
        wallet->AddCoins(500);

    // Said and counted before the deed is done, so that a failure is preceded by the name of its
    // cause.
    Say(deed.name);
    ++tally[deed.name];
    (this->*deed.perform)();
    CheckLog();
}

Spot Monkey::Aim()
{
    View view = game.Look();
    ++tally[fmt::format("aims while the game waits for: {}", view.ad ? "Ad" : EnumName(Player::PromptOf(view)))];

    const bool onlyTappable = Chance(0.8f);
    // Leaving undoes so much that the monkey would seldom get anywhere.
    const bool mayLeave = Chance(0.15f);
    // This only keeps such objects from being picked. A point drawn from the whole area may still
    // land on one.
    std::erase_if(view.objects, [&](const ScreenObject& seen) {
        const bool leaves = seen.path.find("Quit") != std::string::npos || seen.path.ends_with("Restart");
        return (onlyTappable && !seen.tappable) || (leaves && !mayLeave);
    });

    // The screen and 20 pixels beyond each edge: at 1280 by 720, x runs from -20 to 1300. It is
    // used when no object is left to aim at, and otherwise one time in ten.
    Rect area{Vec2(-20), Screen::Size() + 20.0f};
    if (!view.objects.empty() && Chance(0.9f)) {
        const ScreenObject& target = view.objects[random.Index(view.objects.size())];
        Say("  at " + target.path);
        area = target.rect;
    }
    // Braces evaluate from left to right, so x is drawn before y with any compiler and the seed
    // stays repeatable.
    return Vec2{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
}

void Monkey::Tap()
{
    game.Tap(Aim());
}

void Monkey::TapRapidly()
{
    // Aimed once for the whole burst, so the later taps hit whatever the first ones have brought
    // up at that spot.
    const Spot spot = Aim();
    for (int taps = random.Range(2, 12); taps > 0; --taps)
        game.Tap(spot);
}

/// The second is aimed before the first has had its effect.
void Monkey::TapTwoThings()
{
    for (const Spot& spot : {Aim(), Aim()})
        game.Tap(spot);
}

void Monkey::Drag()
{
    const Spot from = Aim();
    game.Press(from);
    game.MoveTo(from.pixel + Vec2(40));
    // Aimed only now, because what takes a drop may not have been there before.
    game.MoveTo(Aim());
    // One drag in five leaves the finger down for the deeds that follow.
    if (Chance(0.8f))
        game.Release();
}

/// Whatever comes next happens with the finger down.
void Monkey::HoldOrLetGo()
{
    if (Chance(0.5f))
        game.Press(Aim());
    else
        game.Release();
}

void Monkey::Hover()
{
    game.MoveTo(Aim());
}

void Monkey::Escape()
{
    game.PressKey(Key::Escape);
}

void Monkey::Idle()
{
    // The upper bound is drawn first, so a third of the idles last 5 frames at most, yet some
    // reach 150.
    game.Frames(random.Range(1, OneOf({5, 30, 150})));
}

void Monkey::Resize()
{
    game.Resize(
        OneOf<Vec2>({{1920, 1080}, {1280, 720}, {2400, 1080}, {1024, 768}, {480, 270}, {720, 1280}, {3000, 300}}));
}

void Monkey::StepAway()
{
    game.Background();
    if (Chance(0.3f))
        Tap();
    game.Wait(OneOf({0.0, 1.0, 60.0}));
    game.Foreground();
}

void Monkey::ToggleNetwork()
{
    // Drawn without regard to the present state, so it may change nothing.
    game.SetOnline(Chance(0.6f));
}

void Monkey::LowMemory()
{
    game.LowMemory();
}

/// It stops anywhere, so that the next deed falls into a slide, a banner, a night or a slow motion.
void Monkey::PlayPlainly()
{
    // A new player each time, with nothing remembered from the last. Being stuck is not checked
    // here, as a few moves need not lead anywhere.
    PlainPlayer player(game);
    for (int moves = random.Range(1, 8); moves > 0 && game.IsRunning(); --moves) {
        if (const std::string tapped = player.Move(); !tapped.empty())
            Say("  on " + tapped);
    }
}

void Monkey::Relaunch()
{
    // Each launch gets a seed of its own, which still follows from the monkey's seed.
    game.options.seed = random.Bits();
    game.Launch();
}

/// As if the player had come that far before quitting.
void Monkey::SkipToAnotherWave()
{
    // The save is edited only once the game has quit, so that the running game cannot write over
    // it.
    game.Quit();
    if (dataFolder.Has("save.json")) {
        GameSaveData save = SaveFormat::Parse(dataFolder.Read("save.json"));
        const int round = random.Range(1, 6);
        save.human = HumanData{round, round - 1};
        save.wave = WaveData{.wavesSpawned = random.Range(1, 6)};
        save.skills = RandomSkills(random);
        // With little left in the world, the run may also be lost.
        if (Chance(0.4f)) {
            for (EnvironmentObjectState& object : save.environment->objects)
                object.current = std::min(object.current, 1);
        }
        dataFolder.Write("save.json", SaveFormat::Write(save));
        Say(fmt::format("skips to wave {} of round {}", save.wave->wavesSpawned, round));
    }
    Relaunch();
}

void Monkey::RequireAWayOn(int milestones)
{
    Say("hands over to the plain player");
    ++tally["hand-overs"];
    if (!game.IsRunning())
        Relaunch();
    // A finger still down or a missing network would hold the plain player up without the game
    // being at fault.
    game.Release();
    game.SetOnline(true);
    // On a sliver of a screen, a banner ad may cover what the player needs.
    if (const Vec2 size = Screen::Size(); size.y < 700)
        game.Resize({1280, 720});

    PlainPlayer player(game);
    // Its overwhelming taps would otherwise hide an End Turn that has stopped working.
    player.WaitForANight();
    while (player.Milestones() < milestones) {
        // Repeated for each move, since the manager may only appear, or be replaced, as the player
        // goes along.
        if (SkillManager* skills = SkillManager::Instance())
            skills->OverrideBaseClickDamage(Overwhelming, Overwhelming);
        if (const std::string tapped = player.Move(); !tapped.empty())
            Say("  on " + tapped);
        // Read before the check for being stuck, so that a logged error is reported rather than
        // the standstill it may have caused.
        CheckLog();
        player.RequireNotStuck();
    }
}

void Monkey::CheckLog()
{
    for (const LogLine& line : game.TakeLog()) {
        Say("    log: " + line.text);
        if (line.level == Log::Level::Error)
            throw std::runtime_error("An error was logged: " + line.text);
        // Adds 0 or 1. Even adding 0 creates the entry, so a landmark that was never reached is
        // still listed, with a count of 0.
        for (const auto& [piece, landmark] : Landmarks)
            tally[landmark] += line.text.find(piece) != std::string::npos;
    }
}

void Monkey::Say(std::string_view text) const
{
    if (narrating)
        fmt::print("{:6} {}\n", game.IsRunning() ? Time::FrameCount() : 0, text);
}

} // namespace tapgrove
