/*
 * Passes the countdown text to a label bound by authored data; a template without the label just
 * shows no count.
 */
#include "PelluxSDK/Scripts/Components/Ads/AdBreakObject.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace tapgrove::Pellux {

void AdBreakObject::Describe(Fields<AdBreakObject>& fields)
{
    fields.Add("_textCount", &AdBreakObject::_textCount);
}

void AdBreakObject::SetCountText(std::string_view text) const
{
    if (_textCount)
        _textCount->SetText(text);
}

} // namespace tapgrove::Pellux
