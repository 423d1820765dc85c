/*
 * Gives one option its button and a background that the owning popup repaints as the selection
 * changes.
 */
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace tapgrove::Pellux {

void OptionSelectButton::Describe(Fields<OptionSelectButton>& fields)
{
    fields.Add("button", &OptionSelectButton::button);
    fields.Add("bgImage", &OptionSelectButton::bgImage);
}

void OptionSelectButton::SetBg(const Sprite& bgSprite, Color bgColor)
{
    // The image is optional; an option without one still works but shows no selection.
    if (!bgImage)
        return;
    bgImage->SetSprite(bgSprite);
    bgImage->SetColor(bgColor);
}

} // namespace tapgrove::Pellux
