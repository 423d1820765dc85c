/*
 * Turns an event into one line of readable text: the parameters are formatted one by one and
 * joined, then put in braces after the name.
 */
#include "PelluxSDK/Scripts/Utilities/SdkEventUtils.h"

#include "engine/core/Strings.h"

namespace tapgrove::Pellux::SdkEventUtils {

std::string ConvertEventToString(std::string_view eventName, const EventParams& paramValues)
{
    std::string text(eventName);
    return paramValues.empty() ? text : text + " {" + ConvertDicParamsToString(paramValues) + "}";
}

std::string ConvertDicParamsToString(const EventParams& dicParams)
{
    std::vector<std::string> items;
    // Numbers go in bare and other values in quotes.
    for (const EventParam& param : dicParams)
        items.push_back(Format(param.IsNumber() ? R"("{0}": {1})" : R"("{0}": "{1}")", param.name, param.Text()));
    return Join(items, ", ");
}

} // namespace tapgrove::Pellux::SdkEventUtils
