#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

struct Locale {
    /// Such as "en" or "zh-Hans".
    std::string code;
    /// The language's name for itself.
    std::string name;
};

/// The locales of `text/locales.json` and their texts. Every file in `text/<code>/` is a flat object of texts by key,
/// and together they are the locale's string table.
namespace Localization {

inline constexpr std::string_view TableName = "New Table";

enum class Status { NotStarted, Loading, Succeeded, Failed };

/// For the engine, after `Content::Open`: reads the locales, and reads and selects the project's own, so that texts can
/// be used from the first frame. Content without `text/locales.json` has no locales. Throws `ContentError`.
void Open();
/// For the engine, once a frame.
void Update();

/// Has the other locales' tables read by the next frame. It does nothing the second time.
void StartAsync();
Status GetStatus();
/// The start has succeeded or failed.
bool IsDone();
/// Why the start failed.
const std::string& Failure();
/// Forgets every table but the project locale's; they are read again when needed.
void ClearCache();

const std::vector<Locale>& Locales();
/// The locale with exactly this code, or null.
const Locale* FindLocale(std::string_view code);
/// Both are null only when there are no locales.
const Locale* ProjectLocale();
const Locale* Selected();
/// Raises `Changed` unless it is selected already. Throws `std::invalid_argument` for a locale that is not listed.
void Select(const Locale& locale);
Event<>& Changed();

/// The text in the selected locale, else in the project's; empty when neither has the key.
std::optional<std::string> Find(std::string_view key);
/// Every key of a locale, sorted. Throws `ContentError` when its table cannot be read.
std::vector<std::string> Keys(const Locale& locale);

} // namespace Localization
} // namespace tapgrove
