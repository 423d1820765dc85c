/*
 * Converts the save records to JSON text and back. Each record type has one Keys function that
 * names its fields to a callback: ToJson passes one that writes the field, Read one that looks the
 * key up and fills the field. Both recurse by the kind of type, through plain values, optionals,
 * lists and records, so a new field needs just a line in Keys. Read carries a path along, which
 * Expect puts into the SaveError when a value has the wrong type.
 */
#include "game/match/save/SaveFormat.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tapgrove::SaveFormat {
namespace {

/// Keeps the order of keys, and writes a float with no more digits than it has.
using OutputJson =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using InputJson = nlohmann::json;

// The JSON parser skips this mark at the start of the text, so Parse need not strip it.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int Indent = 4;

enum class Written { Always, UnlessEmpty };

// Lets one Keys function take a const record for writing and a mutable one for reading.
template <class T, class Record>
concept MaybeConst = std::is_same_v<std::remove_const_t<T>, Record>;

// The keys of each record, in the order of the file. The one list serves both writing and reading.

void Keys(MaybeConst<SerializableVector3> auto& record, auto key)
{
    key("x", record.x);
    key("y", record.y);
    key("z", record.z);
}

void Keys(MaybeConst<IdCount> auto& record, auto key)
{
    key("id", record.id);
    key("count", record.count);
}

void Keys(MaybeConst<HumanData> auto& record, auto key)
{
    key("currentRound", record.currentRound);
    key("roundsCompleted", record.roundsCompleted);
}

void Keys(MaybeConst<WaveData> auto& record, auto key)
{
    key("wavesSpawned", record.wavesSpawned);
    key("totalWaves", record.totalWaves);
    key("isBossWaveActive", record.isBossWaveActive);
    key("currentWaveNumber", record.currentWaveNumber);
}

void Keys(MaybeConst<WeaponData> auto& record, auto key)
{
    key("selectedWeaponId", record.selectedWeaponId);
    key("unlockedWeaponIds", record.unlockedWeaponIds);
}

void Keys(MaybeConst<ShopData> auto& record, auto key)
{
    key("coins", record.coins);
}

void Keys(MaybeConst<ResourceData> auto& record, auto key)
{
    key("timber", record.timber);
    key("metal", record.metal);
    key("berry", record.berry);
}

void Keys(MaybeConst<ClickData> auto& record, auto key)
{
    key("remaining", record.remaining);
    key("nightRestore", record.nightRestore);
    key("initialClicks", record.initialClicks);
    key("baseInitialClicks", record.baseInitialClicks);
    key("additionalClickCap", record.additionalClickCap);
}

void Keys(MaybeConst<SkillSaveData> auto& record, auto key)
{
    key("ownedSkills", record.ownedSkills);
    key("inventorySkills", record.inventorySkills);
    key("purchasedSkills", record.purchasedSkills);
}

void Keys(MaybeConst<PotionSaveData> auto& record, auto key)
{
    key("potions", record.potions);
}

void Keys(MaybeConst<EnhancementSaveData> auto& record, auto key)
{
    key("acquiredEnhancements", record.acquiredEnhancements);
}

void Keys(MaybeConst<EnvironmentObjectState> auto& record, auto key)
{
    key("label", record.label);
    key("type", record.type);
    key("position", record.position);
    key("rotation", record.rotation);
    key("scale", record.scale);
    key("specialType", record.specialType);
    key("current", record.current);
    key("max", record.max);
}

void Keys(MaybeConst<EnvironmentData> auto& record, auto key)
{
    key("objects", record.objects);
}

void Keys(MaybeConst<HumanState> auto& record, auto key)
{
    key("templateType", record.templateType);
    key("templateIndex", record.templateIndex);
    key("position", record.position);
    key("hp", record.hp);
    key("maxHp", record.maxHp);
    key("armor", record.armor);
    key("baseMaxHp", record.baseMaxHp);
    key("baseArmor", record.baseArmor);
    key("penaltyApplied", record.penaltyApplied);
    key("traitTypes", record.traitTypes);
    // The mode matters only for writing. Read ignores it, and a key that was left out leaves the
    // text empty.
    key("bossTemplate", record.bossTemplate, Written::UnlessEmpty);
    key("bossNameKey", record.bossNameKey, Written::UnlessEmpty);
    key("bossName", record.bossName, Written::UnlessEmpty);
}

void Keys(MaybeConst<GameSaveData> auto& record, auto key)
{
    key("saveVersion", record.saveVersion);
    key("timestampUtc", record.timestampUtc);
    key("lastScene", record.lastScene);
    key("human", record.human);
    key("wave", record.wave);
    key("weapon", record.weapon);
    key("shop", record.shop);
    key("resources", record.resources);
    key("click", record.click);
    key("skills", record.skills);
    key("potions", record.potions);
    key("enhancements", record.enhancements);
    key("environment", record.environment);
    key("humans", record.humans);
}

// bool counts as arithmetic, so it is plain too.
template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
// A type without a value_type makes this false instead of failing to compile. A string has one but
// is no vector, so it is not a list.
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
OutputJson ToJson(const T& value)
{
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (Optional<T>) {
        // An absent record does not survive a round trip as absent: a missing shop is written with
        // 0 coins and read back as a shop that holds 0.
        return ToJson(value.value_or(typename T::value_type()));
    } else if constexpr (List<T>) {
        OutputJson list = OutputJson::array();
        for (const auto& element : value)
            list.push_back(ToJson(element));
        return list;
    } else {
        OutputJson record = OutputJson::object();
        Keys(value, [&](const char* key, const auto& field, Written written = Written::Always) {
            OutputJson json = ToJson(field);
            const bool emptyText = json.is_string() && json.get_ref<const std::string&>().empty();
            if (written == Written::Always || !emptyText)
                record[key] = std::move(json);
        });
        return record;
    }
}

// An empty path means the root, as in "the file is not JSON"; a deeper one gives "humans[2].hp is
// not a number".
void Expect(bool holds, const std::string& path, std::string_view what)
{
    if (!holds)
        throw SaveError(fmt::format("{} is not {}", path.empty() ? "the file" : path, what));
}

template <class Number>
Number Saturated(const InputJson& json)
{
    using Limits = std::numeric_limits<Number>;
    // The range is checked as a double first, because converting a floating-point number that does
    // not fit an integer is undefined. For an int, 5000000000 becomes 2147483647. The upper test
    // includes equality, since the largest 64-bit integer rounds up to 2^63 as a double.
    const double number = json.get<double>();
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number <= static_cast<double>(Limits::lowest()))
        return Limits::lowest();
    // Not by way of the double, which would lose a timestamp's last digits.
    return json.get<Number>();
}

/// Null counts as missing.
template <class T>
void Read(const InputJson& json, T& value, const std::string& path)
{
    // An optional stays absent and a field keeps its default. A null inside a list still leaves a
    // default element, because the caller has already added it.
    if (json.is_null())
        return;
    if constexpr (std::is_same_v<T, bool>) {
        Expect(json.is_boolean(), path, "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        Expect(json.is_number(), path, "a number");
        const double number = json.get<double>();
        // An int accepts 3.0 and refuses 3.5.
        Expect(std::is_floating_point_v<T> || number == std::trunc(number), path, "a whole number");
        value = Saturated<T>(json);
    } else if constexpr (Plain<T>) {
        Expect(json.is_string(), path, "a text");
        value = json.get<std::string>();
    } else if constexpr (Optional<T>) {
        // Null has returned above, so the record is created only for a real value. It starts from
        // its defaults, which missing keys then keep.
        Read(json, value.emplace(), path);
    } else if constexpr (List<T>) {
        Expect(json.is_array(), path, "a list");
        for (std::size_t i = 0; i < json.size(); ++i)
            Read(json[i], value.emplace_back(), fmt::format("{}[{}]", path, i));
    } else {
        Expect(json.is_object(), path, "an object");
        Keys(value, [&](const char* key, auto& field, Written = Written::Always) {
            // The search goes from the known keys to the file, so unknown keys are never visited.
            // The path grows on the way, as in environment.objects[0].position.x.
            if (const auto member = json.find(key); member != json.end())
                Read(*member, field, path.empty() ? key : path + "." + key);
        });
    }
}

} // namespace

std::string Write(const GameSaveData& data)
{
    // Bytes that are not valid UTF-8 are replaced in the text; the library's default handler would
    // throw and the save would fail.
    return std::string(ByteOrderMark) + ToJson(data).dump(Indent, ' ', false, OutputJson::error_handler_t::replace);
}

GameSaveData Parse(std::string_view text)
{
    // With exceptions turned off, bad text gives a discarded value, which the next check turns
    // into a SaveError.
    const InputJson json = InputJson::parse(text, nullptr, false);
    Expect(!json.is_discarded(), {}, "JSON");
    // Read treats null as missing, so without this check a file holding just null would pass as a
    // save full of defaults.
    Expect(json.is_object(), {}, "an object");
    GameSaveData data;
    Read(json, data, {});
    return data;
}

} // namespace tapgrove::SaveFormat
