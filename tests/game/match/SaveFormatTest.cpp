/*
 * Checks the text form of a save on its own, without a scene or a run. Write turns the data into
 * indented JSON behind a byte order mark, and Parse turns it back, filling gaps with defaults and
 * throwing a SaveError for a value of the wrong kind. The tests fix the order of the fields, the
 * loss-free round trip, the treatment of numbers that do not fit, and the wording of errors.
 */
#include "game/match/save/SaveFormat.h"

#include <gmock/gmock.h>

#include <limits>

namespace tapgrove {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Drops blanks inside quoted texts as well, so both sides of a comparison have to pass through it.
std::string WithoutSpace(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

TEST(SaveFormat, AbsentRecordsAreWrittenWithTheirDefaults)
{
    // The timestamp lies far above 2^53, so its last digit would be lost if it went through a
    // double anywhere on the way.
    const std::string text = SaveFormat::Write({.timestampUtc = 638'000'000'000'000'001, .lastScene = "MainMenu"});
    // Compared character for character, which pins the three bytes of the mark, the four-space
    // indent and the order of the fields. The rest of the text is checked without its layout.
    EXPECT_THAT(text, testing::StartsWith("\xEF\xBB\xBF"
                                          R"({
    "saveVersion": 2,
    "timestampUtc": 638000000000000001,
    "lastScene": "MainMenu",
    "human": {
        "currentRound": 0,
        "roundsCompleted": 0
    },
)"));
    EXPECT_THAT(WithoutSpace(text), testing::EndsWith(WithoutSpace(R"(
        "wave": {"wavesSpawned": 0, "totalWaves": 0, "isBossWaveActive": false, "currentWaveNumber": 0},
        "weapon": {"selectedWeaponId": "", "unlockedWeaponIds": []},
        "shop": {"coins": 0},
        "resources": {"timber": 0, "metal": 0, "berry": 0},
        "click": {"remaining": 0, "nightRestore": 0, "initialClicks": 0, "baseInitialClicks": 0, "additionalClickCap": 0},
        "skills": {"ownedSkills": [], "inventorySkills": [], "purchasedSkills": []},
        "potions": {"potions": []},
        "enhancements": {"acquiredEnhancements": []},
        "environment": {"objects": []},
        "humans": []})")));
}

TEST(SaveFormat, EveryFieldSurvivesReadingAndWritingInItsPlace)
{
    // Numbers within a record differ from each other, so two swapped fields would show. The first
    // human has no boss keys and must be written without them; the second has them. Values such as
    // 0.1 and 1.2345678 show that floats are written in their short form, not widened to a
    // double's digits.
    const std::string text = R"({"saveVersion": 2, "timestampUtc": 638000000000000001, "lastScene": "Gameplay",
        "human": {"currentRound": 3, "roundsCompleted": 2},
        "wave": {"wavesSpawned": 4, "totalWaves": 6, "isBossWaveActive": true, "currentWaveNumber": 5},
        "weapon": {"selectedWeaponId": "b", "unlockedWeaponIds": ["a", "b"]},
        "shop": {"coins": 77},
        "resources": {"timber": 1, "metal": 2, "berry": 3},
        "click": {"remaining": 1, "nightRestore": 2, "initialClicks": 7, "baseInitialClicks": 3, "additionalClickCap": 4},
        "skills": {"ownedSkills": [{"id": "A", "count": 2}], "inventorySkills": [{"id": "B", "count": 1}],
                   "purchasedSkills": ["C"]},
        "potions": {"potions": [{"id": "D", "count": 3}]},
        "enhancements": {"acquiredEnhancements": ["E"]},
        "environment": {"objects": [{"label": "Oak", "type": "ResourceTree", "position": {"x": 0.1, "y": -2.5, "z": 0.0},
            "rotation": {"x": 0.0, "y": 0.0, "z": 90.0}, "scale": {"x": 1.0, "y": 2.0, "z": 1.0},
            "specialType": 1, "current": 3, "max": 8}]},
        "humans": [
            {"templateType": "Miner", "templateIndex": 1, "position": {"x": 1.2345678, "y": 2.0, "z": 0.0}, "hp": 1,
             "maxHp": 2, "armor": 3, "baseMaxHp": 4, "baseArmor": 5, "penaltyApplied": 6, "traitTypes": ["F"]},
            {"templateType": "", "templateIndex": -1, "position": {"x": 0.0, "y": 0.0, "z": 0.0}, "hp": 0,
             "maxHp": 0, "armor": 0, "baseMaxHp": 0, "baseArmor": 0, "penaltyApplied": 0, "traitTypes": [],
             "bossTemplate": "Granny", "bossNameKey": "boss.granny", "bossName": "外婆"}]})";
    const std::string written = SaveFormat::Write(SaveFormat::Parse(text));
    // The first three bytes are the mark, which the input text lacks. The next check reads the
    // text with the mark still on it, so Parse has to accept both.
    EXPECT_EQ(WithoutSpace(written.substr(3)), WithoutSpace(text));
    EXPECT_EQ(SaveFormat::Write(SaveFormat::Parse(written)), written);
}

TEST(SaveFormat, WhatIsMissingKeepsItsDefaultAndHugeNumbersSaturate)
{
    // A null record counts as absent and an unknown key is passed over. The armour is the largest
    // unsigned 64-bit number, which a careless cast to a signed type would turn into -1 instead of
    // the upper limit. 3.0 is whole and therefore accepted for an integer, and 1e300 becomes the
    // largest float, not infinity.
    const GameSaveData data = SaveFormat::Parse(R"({"wave": null, "unknown": [1], "shop": {"coins": 1e30},
        "humans": [{"hp": -99999999999, "armor": 18446744073709551615, "maxHp": 3.0, "position": {"x": 1e300}}]})");
    EXPECT_FALSE(data.human || data.wave);
    EXPECT_EQ(data.shop->coins, std::numeric_limits<int>::max());
    const HumanState& human = data.humans.at(0);
    EXPECT_EQ(human.templateIndex, -1);
    EXPECT_EQ(human.hp, std::numeric_limits<int>::min());
    EXPECT_EQ(human.armor, std::numeric_limits<int>::max());
    EXPECT_EQ(human.maxHp, 3);
    EXPECT_EQ(human.position.x, std::numeric_limits<float>::max());
}

TEST(SaveFormat, AFaultIsNamedByItsPlace)
{
    // The first text is blank and the second breaks off. The third nests 200,000 lists, which a
    // parser that calls itself for each level could not survive without running out of stack; here
    // it gets an ordinary error. List positions count from 0, so humans[1] is the second human. No
    // value is converted: 1 is not true, and "9" is not a number.
    const std::pair<std::string, const char*> cases[] = {
        {" ", "the file is not JSON"},
        {R"({"shop": {"coins": 1)", "the file is not JSON"},
        {std::string(200'000, '[') + std::string(200'000, ']'), "the file is not an object"},
        {R"({"human": 3})", "human is not an object"},
        {R"({"lastScene": 3})", "lastScene is not a text"},
        {R"({"wave": {"isBossWaveActive": 1}})", "wave.isBossWaveActive is not true or false"},
        {R"({"humans": {}})", "humans is not a list"},
        {R"({"humans": [{}, {"hp": "9"}]})", "humans[1].hp is not a number"},
        {R"({"shop": {"coins": 1.5}})", "shop.coins is not a whole number"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { SaveFormat::Parse(c.first); }, ThrowsMessage<SaveError>(HasSubstr(c.second)));
}

} // namespace
} // namespace tapgrove
