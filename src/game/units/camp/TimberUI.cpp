/*
 * Draws the timber count as text, pulling it from the stockpile when the counter is enabled and
 * taking later values through UpdateDisplay. The last value is kept so that a change of language
 * can redraw it without a new count. The text comes from the localized format if that works, else
 * from the plain one.
 */
#include "game/units/camp/TimberUI.h"

#include "engine/content/Fields.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"
#include "game/presentation/hud/CounterFormat.h"
#include "game/units/camp/ResourceManager.h"

namespace tapgrove {

void TimberUI::Describe(Fields<TimberUI>& fields)
{
    fields.Add("tmpText", &TimberUI::tmpText);
    fields.Add("format", &TimberUI::format);
    fields.Add("localizedFormat", &TimberUI::localizedFormat);
}

void TimberUI::OnCreate()
{
    TakeOverInstance();
    Localization::Changed().Add(this, [this] { UpdateDisplay(lastValue); });
}

void TimberUI::OnEnable()
{
    const auto stockpile = ResourceManager::Instance();
    // Without a stockpile the counter starts at 0.
    UpdateDisplay(stockpile ? stockpile->Timber() : 0);
}

void TimberUI::UpdateDisplay(int value)
{
    lastValue = value;
    if (tmpText)
        tmpText->SetText(FormatSafely(value));
}

std::string TimberUI::FormatSafely(int value)
{
    if (const std::string localized = localizedFormat.Text(); !localized.empty()) {
        if (const std::optional<std::string> text = TryFormat(localized, value))
            return *text;
        Log::Warning("TimberUI localized format is invalid. Falling back to raw format.");
    }
    return FormatCounter("TimberUI", format, DefaultFormat, value);
}

} // namespace tapgrove
