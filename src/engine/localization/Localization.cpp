/*
 * Keeps the app's locales and their string tables in one app-local Texts and answers text lookups
 * from it. Open fills the list of locales, whose elements' addresses then serve as the keys of the
 * tables and as the project and selected pointers. A table is read when Find first needs it, or
 * ahead of time by the Update that follows StartAsync, both through Load. Load lets a content
 * error through; TableOf turns it into an empty table for lookups.
 */
#include "engine/localization/Localization.h"

#include "engine/content/Content.h"
#include "engine/core/AppLocal.h"

#include <map>

namespace tapgrove::Localization {
namespace {

constexpr std::string_view LocalesFile = "text/locales.json";

using Table = std::map<std::string, std::string, std::less<>>;

// The pointers and the table keys refer to elements of `locales`, so that vector must not grow or
// be replaced while they are in use.
struct Texts {
    std::vector<Locale> locales;
    const Locale* project = nullptr;
    const Locale* selected = nullptr;
    std::map<const Locale*, Table> tables;
    Status status = Status::NotStarted;
    std::string failure;
    Event<> changed;
};

Texts& State()
{
    return AppLocal<Texts>();
}

Table ReadTable(const Locale& locale)
{
    Table table;
    const std::string folder = "text/" + locale.code;
    for (const std::string& name : Content::List(folder, ".json")) {
        Content::Read(fmt::format("{}/{}.json", folder, name), [&](const FieldReader& file) {
            file.ForEachMember([&](const std::string& key, const FieldReader& text) {
                if (!table.emplace(key, text.Text()).second)
                    text.Fail("another file of this locale has the same key");
            });
        });
    }
    return table;
}

void Load(const Locale& locale)
{
    // Nothing is stored when ReadTable throws, so a later call reads the files again.
    if (!State().tables.contains(&locale))
        State().tables.emplace(&locale, ReadTable(locale));
}

/// A table that cannot be read is reported once and counts as empty, so that the project's texts stand in.
const Table& TableOf(const Locale& locale)
{
    try {
        Load(locale);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    // After a failed Load this adds an empty table, and later calls then find an entry and neither
    // read nor log again.
    return State().tables[&locale];
}

} // namespace

void Open()
{
    Texts& texts = State();
    texts = {};
    if (!Content::Exists(LocalesFile))
        return;
    Content::Read(LocalesFile, [&](const FieldReader& file) {
        const FieldReader list = file.Member("locales");
        for (std::size_t i = 0; i < list.Count(); ++i)
            texts.locales.push_back({list.Element(i).Member("code").Text(), list.Element(i).Member("name").Text()});
        // Only now is the list complete; a pointer taken while it still grew could dangle.
        texts.project = texts.selected = FindLocale(file.Member("project").Text());
        if (!texts.project)
            file.Member("project").Fail("not one of the locales");
    });
    Load(*texts.project);
}

void Update()
{
    Texts& texts = State();
    if (texts.status != Status::Loading)
        return;
    try {
        // The first table that fails ends the loop. Those read before it stay, and StartAsync
        // cannot begin again, since it acts only on NotStarted.
        for (const Locale& locale : texts.locales)
            Load(locale);
        texts.status = Status::Succeeded;
    } catch (const ContentError& error) {
        texts.status = Status::Failed;
        texts.failure = error.what();
    }
}

void StartAsync()
{
    if (State().status == Status::NotStarted)
        State().status = Status::Loading;
}

Status GetStatus()
{
    return State().status;
}

bool IsDone()
{
    return GetStatus() == Status::Succeeded || GetStatus() == Status::Failed;
}

const std::string& Failure()
{
    return State().failure;
}

void ClearCache()
{
    std::erase_if(State().tables, [](const auto& entry) { return entry.first != ProjectLocale(); });
}

const std::vector<Locale>& Locales()
{
    return State().locales;
}

const Locale* FindLocale(std::string_view code)
{
    for (const Locale& locale : Locales()) {
        if (locale.code == code)
            return &locale;
    }
    return nullptr;
}

const Locale* ProjectLocale()
{
    return State().project;
}

const Locale* Selected()
{
    return State().selected;
}

void Select(const Locale& locale)
{
    // The caller may hold a copy, but tables are keyed by address, so the listed locale with the
    // same code is selected instead.
    const Locale* listed = FindLocale(locale.code);
    if (!listed)
        throw std::invalid_argument(fmt::format("There is no locale \"{}\"", locale.code));
    if (std::exchange(State().selected, listed) != listed)
        Changed().Raise();
}

Event<>& Changed()
{
    return State().changed;
}

std::optional<std::string> Find(std::string_view key)
{
    if (!Selected())
        return std::nullopt;
    // An entry whose text is empty still counts as found, and ends the search before the project's
    // table.
    for (const Locale* locale : {Selected(), ProjectLocale()}) {
        const Table& table = TableOf(*locale);
        if (const auto found = table.find(key); found != table.end())
            return found->second;
    }
    return std::nullopt;
}

std::vector<std::string> Keys(const Locale& locale)
{
    std::vector<std::string> keys;
    // This bypasses the cache, so a broken table throws here even after TableOf has put an empty
    // one in its place.
    for (const auto& entry : ReadTable(locale))
        keys.push_back(entry.first);
    return keys;
}

} // namespace tapgrove::Localization
