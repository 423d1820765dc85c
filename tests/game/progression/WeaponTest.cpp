/*
 * Follows weapons from their data to the menu: how a description is filled in, which weapons count
 * as listed, what a save restores and what a tap in the picker leaves behind. The tests spawn
 * managers from JSON, so a case is mostly its data and a few calls. The picker is handed no
 * manager and finds the current one by itself, so a test spawns the manager before it shows the
 * picker.
 */
#include "engine/audio/Audio.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "game/match/save/SaveFormat.h"
#include "game/match/save/SaveGameManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/progression/weapons/WeaponManager.h"
#include "game/progression/weapons/WeaponSelectionPanel.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace tapgrove {
namespace {

using testing::ElementsAre;

class Weapons : public EngineTest {
protected:
    // The fields are pasted between the braces of the component, so an empty string spawns a
    // manager with nothing but its defaults. In the format string doubled braces stand for single
    // ones, and only the innermost pair is the placeholder.
    static WeaponManager& SpawnManager(std::string_view fields)
    {
        return *Content::Spawn(fmt::format(R"({{"components": {{"WeaponManager": {{{}}}}}}})", fields))
                    .Get<WeaponManager>();
    }

    /// The menu's own picker, with its three slots.
    WeaponSelectionPanel& ShowPicker()
    {
        SceneObject& canvas =
            Content::Spawn(R"({"components": {"Canvas": {}}, "children": [{"include": "menu/WeaponPicker"}]})");
        WeaponSelectionPanel& picker = *canvas.GetInChildren<WeaponSelectionPanel>();
        // The picker reports a choice through this callback. Keeping the ids in a list lets a test
        // see a missing or repeated confirmation as well as a wrong one.
        picker.Show({&picker, [this](const WeaponDefinition* weapon) { confirmed.push_back(weapon->WeaponId()); }});
        Wait(0.5);
        return picker;
    }

    std::vector<std::string> confirmed;
};

TEST_F(Weapons, ADescriptionShowsTheFirstBonus)
{
    // From row to row the leading bonus is dropped and the next takes its place, which pins the
    // precedence: coins, clicks, critical chance, multiplier. A chance of 0.125 is 12.5 percent
    // and reads 12, a weapon without bonuses reads 0, and a malformed pattern comes back as
    // written.
    const WeaponManager& manager = SpawnManager(R"("availableWeapons": [
        {"description": "{0}!", "extraCoinsPerKill": 2, "clicksRestoredOnCritical": 1, "minDamage": 5, "maxDamage": 3},
        {"description": "{0}!", "clicksRestoredOnCritical": 1, "bonusCriticalChance": 0.5},
        {"description": "{0}!", "bonusCriticalChance": 0.125, "criticalMultiplierOverride": 3},
        {"description": "{0}!", "criticalMultiplierOverride": 2.5},
        {"description": "{0}!"},
        {"description": "{0} {"}])");
    std::vector<std::string> texts;
    for (const Asset<WeaponDefinition>& weapon : manager.Weapons())
        texts.push_back(weapon->GetFormattedDescription());
    EXPECT_THAT(texts, ElementsAre("2!", "1!", "12!", "2.5!", "0!", "{0} {"));
    // The maximum wins over a larger minimum, so 5 and 3 read 3-3.
    EXPECT_EQ(manager.Weapons().front()->DamageText(), "3-3");
}

// Only the first bonus is filled in, so a second is written out and could fall behind the data.
TEST_F(Weapons, AShippedDescriptionNamesEveryBonusInEveryLanguage)
{
    const WeaponManager& manager = *Content::Spawn(R"({"template": "WeaponManager"})").Get<WeaponManager>();
    const std::regex number(R"(\d+(\.\d+)?)");
    for (const Locale& locale : Localization::Locales()) {
        Localization::Select(locale);
        for (const Asset<WeaponDefinition>& weapon : manager.Weapons()) {
            // The chance is stored as a fraction but written as a percentage. Rounding removes the
            // float residue that would otherwise spoil the exact comparison with the parsed
            // number.
            std::vector<float> bonuses{float(weapon->ExtraCoinsPerKill()), float(weapon->ClicksRestoredOnCritical()),
                                       std::round(weapon->BonusCriticalChance() * 100),
                                       weapon->CriticalMultiplierOverride()};
            // Zero means that the weapon lacks the bonus, so the text must not be expected to name
            // it.
            std::erase(bonuses, 0.0f);
            const std::string text = weapon->GetFormattedDescription();
            std::vector<float> named;
            for (std::sregex_iterator found(text.begin(), text.end(), number), end; found != end; ++found)
                named.push_back(std::stof(found->str()));
            // Order is left open because a translation may turn the sentence round, but the counts
            // must agree: a stray number in the text fails just like a missing one.
            EXPECT_THAT(named, testing::UnorderedElementsAreArray(bonuses)) << text;
        }
    }
}

TEST_F(Weapons, TheDefaultIsListedFirstAndOnlyAListedWeaponIsRestored)
{
    // The save is applied before a manager exists, so the manager has to pick it up when it is
    // spawned.
    SaveGameManager::ApplyLoadedGame({.weapon = WeaponData{"b"}});
    WeaponManager& manager =
        SpawnManager(R"("defaultWeapon": {"weaponId": "a"}, "availableWeapons": [null, {}, {"weaponId": "b"}])");
    // The default is not in the list and is put in front of it, while the null entry and the one
    // without an id drop out.
    EXPECT_THAT(manager.GetUnlockedWeaponIdsSnapshot(), ElementsAre("a", "b"));
    // The cases share one manager and depend on their order. An unknown, an empty and a wrongly
    // cased id each leave b selected, where a fall back to the default would give a; only the last
    // case changes the selection.
    for (const auto& [saved, selected] : {std::pair{"gone", "b"}, {"", "b"}, {"A", "b"}, {"a", "a"}}) {
        manager.ApplySaveData({saved});
        EXPECT_EQ(manager.SelectedWeapon()->WeaponId(), selected);
    }
    const WeaponDefinition stranger;
    EXPECT_FALSE(manager.TrySelectWeapon(&stranger));
}

TEST_F(Weapons, ASecondManagerHandsItsListToAnEmptyFirst)
{
    SpawnManager("");
    ShowPicker();
    EXPECT_TRUE(TakeError("WeaponSelectionPanel.Show aborted: no weapons available."));

    const Ref<WeaponManager> second = SpawnManager(R"("availableWeapons": [{"weaponId": "a"}])");
    // The duplicate is gone after a frame, which the reference shows by turning false. Its list
    // lives on in the first manager.
    Frames();
    EXPECT_FALSE(second);
    EXPECT_TRUE(Logged("WeaponManager duplicate found; existing weapons: 0, incoming weapons: 1"));
    EXPECT_EQ(WeaponManager::CurrentWeapon()->WeaponId(), "a");
}

TEST_F(Weapons, EachShippedWeaponHasItsOwnHitSoundAndLean)
{
    WeaponManager& manager = *Content::Spawn(R"([{"template": "WeaponManager"}, {"include": "gameplay/Presentation"},
        {"name": "CoinFlights"}])")
                                  .Get<WeaponManager>();
    // Stops here on a wrong count, since the loop below would pass without checking anything if
    // the list were empty.
    ASSERT_EQ(manager.Weapons().size(), 3u);
    for (const Asset<WeaponDefinition>& weapon : manager.Weapons()) {
        manager.TrySelectWeapon(weapon.get());
        // Silences the previous weapon's hit, so that the first sound found below belongs to this
        // one.
        AudioManager::Instance()->StopAllAudio();
        AudioManager::Instance()->PlayWeaponHit(true);
        EXPECT_TRUE(Audio::Sounding().at(0).Name().starts_with(weapon->WeaponId() + "_critical"));
        EXPECT_EQ(TweenService::Instance()->TryGetSelectedLeanConfig().weapon.get(), weapon.get());
    }
}

TEST_F(Weapons, OneTapSelectsSavesAndConfirms)
{
    SpawnManager(R"("availableWeapons": [{"weaponId": "a", "displayName": "Stick"},
                                         {"weaponId": "b", "displayName": "Stone", "minDamage": 2, "maxDamage": 9}])");
    const WeaponSelectionPanel& picker = ShowPicker();
    // Two weapons for three slots: the spare slot must not show an option.
    EXPECT_EQ(Look().WithComponent("WeaponOptionWidget").size(), 2u);
    EXPECT_TRUE(Look().Shows("2-9"));

    TapPath("Board/Second");
    EXPECT_THAT(confirmed, ElementsAre("b"));
    // Read back from disk, so the tap itself must have written the save.
    EXPECT_EQ(SaveFormat::Parse(dataFolder.Read("save.json")).weapon->selectedWeaponId, "b");
    EXPECT_EQ(Prefs::GetString("level_id"), "weapon_fruit_knife");
    EXPECT_FALSE(picker.IsVisible());
}

} // namespace
} // namespace tapgrove
