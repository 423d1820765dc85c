/*
 * Keeps the preferences in an app-local map and mirrors them to one JSON file. `Open` fills the
 * map, the getters and setters work on memory alone, and `Save` writes the whole map back. Setters
 * and `Delete` raise `changed` only for a real difference, so saving without one touches no file.
 */
#include "engine/platform/Prefs.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <variant>

namespace tapgrove::Prefs {
namespace {

/// The app stores no fractions, but one that it finds in the file is kept.
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
    Values values;
    std::string path;
    bool changed = false;
};

Store& State()
{
    return AppLocal<Store>();
}

Values Parse(const std::string& text)
{
    const nlohmann::json file = nlohmann::json::parse(text);
    if (!file.is_object())
        throw std::runtime_error("it holds no object");

    Values values;
    // One unsuitable entry, such as a boolean, a null or a nested object, rejects the whole file.
    // A 5 becomes an int, but 5.0 counts as a fraction and becomes a float, for which `GetInt`
    // gives its fallback.
    for (const auto& [key, value] : file.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number_integer())
            values[key] = RoundToInt(value.get<double>());
        else if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max())
            values[key] = value.get<float>();
        else
            throw std::runtime_error(fmt::format("\"{}\" is neither a text nor a number", key));
    }
    return values;
}

// Moving the file away keeps the next `Save` from overwriting it. If that fails too, the app still
// goes on, with an empty store.
void SetAside(const std::string& path, std::string_view why)
{
    const std::string aside = path + ".damaged";
    try {
        Files::Rename(path, aside);
        Log::Error("The preferences are damaged ({}) and were set aside as {}", why, aside);
    } catch (const FileError& error) {
        Log::Error("The preferences are damaged ({}). {}", why, error.what());
    }
}

// Null for an absent key and also for a value of another type, since `get_if` checks which type is
// held.
template <class T>
const T* Find(std::string_view key)
{
    const auto found = State().values.find(key);
    return found == State().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value)
{
    // A new entry starts as the int 0, so `added` has to count as a change: setting 0 under a new
    // key would otherwise compare equal and never be saved.
    const auto [entry, added] = State().values.try_emplace(std::string(key));
    if (added || entry->second != value) {
        entry->second = std::move(value);
        State().changed = true;
    }
}

} // namespace

void Open(const std::string& dataFolder)
{
    Store& store = State();
    // This also empties the values and clears the flag. They are assigned only once `Parse` has
    // returned, so a damaged file leaves none behind.
    store = {.path = Files::Join(dataFolder, "prefs.json")};
    try {
        if (Files::Exists(store.path))
            store.values = Parse(Files::Read(store.path));
    } catch (const std::exception& error) {
        SetAside(store.path, error.what());
    }
}

bool Has(std::string_view key)
{
    return State().values.contains(key);
}

void Delete(std::string_view key)
{
    if (State().values.erase(std::string(key)) > 0)
        State().changed = true;
}

int GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool Save()
{
    Store& store = State();
    if (!store.changed || store.path.empty())
        return true;

    nlohmann::json file = nlohmann::json::object();
    for (const auto& entry : store.values)
        std::visit([&](const auto& value) { file[entry.first] = value; }, entry.second);
    try {
        // Invalid UTF-8 is replaced because `dump` would otherwise throw an exception that is no
        // `FileError` and would escape the handler below.
        Files::Replace(store.path, file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
        // Skipped when the write throws, so the next `Save` tries again.
        store.changed = false;
    } catch (const FileError& error) {
        Log::Error("The preferences were not saved. {}", error.what());
    }
    return !store.changed;
}

} // namespace tapgrove::Prefs
