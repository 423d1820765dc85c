/*
 * Writes the number of clicks left into a text, read from the click manager on enabling and passed
 * to UpdateDisplay after that.
 */
#include "game/presentation/hud/ClickCountUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "game/match/input/ClickManager.h"
#include "game/presentation/hud/CounterFormat.h"

namespace tapgrove {

void ClickCountUI::Describe(Fields<ClickCountUI>& fields)
{
    fields.Add("tmpText", &ClickCountUI::tmpText);
    fields.Add("format", &ClickCountUI::format);
}

void ClickCountUI::OnEnable()
{
    // Without a click manager the counter shows 0.
    const ClickManager* budget = ClickManager::Instance();
    UpdateDisplay(budget ? budget->Remaining() : 0);
}

void ClickCountUI::UpdateDisplay(int value)
{
    if (tmpText)
        tmpText->SetText(FormatCounter("ClickCountUI", format, DefaultFormat, value));
}

} // namespace tapgrove
