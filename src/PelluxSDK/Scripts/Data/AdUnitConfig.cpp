/*
 * Lists the fields of an authored ad unit by name, so that the content system can reach them; the
 * struct itself only holds the values.
 */
#include "PelluxSDK/Scripts/Data/AdUnitConfig.h"

#include "engine/content/Fields.h"

namespace tapgrove::Pellux::Data {

void AdUnitConfig::Describe(Fields<AdUnitConfig>& fields)
{
    // The list is written by hand, so a new member needs a line here too.
    fields.Add("Name", &AdUnitConfig::Name);
    fields.Add("AdUnitIdAndroid", &AdUnitConfig::AdUnitIdAndroid);
    fields.Add("AdUnitIdiOS", &AdUnitConfig::AdUnitIdiOS);
    // Type, Size and Position are enums whose order must be kept, as AdEnums.h demands.
    fields.Add("Type", &AdUnitConfig::Type);
    fields.Add("Size", &AdUnitConfig::Size);
    fields.Add("IsPreload", &AdUnitConfig::IsPreload);
    fields.Add("IsReloadAfterShow", &AdUnitConfig::IsReloadAfterShow);
    fields.Add("IsReloadIfFail", &AdUnitConfig::IsReloadIfFail);
    fields.Add("MaxRetryAttempts", &AdUnitConfig::MaxRetryAttempts);
    fields.Add("Position", &AdUnitConfig::Position);
    fields.Add("X", &AdUnitConfig::X);
    fields.Add("Y", &AdUnitConfig::Y);
    fields.Add("IsCollapsible", &AdUnitConfig::IsCollapsible);
    fields.Add("TimeRefresh", &AdUnitConfig::TimeRefresh);
    fields.Add("IsSupportNotch", &AdUnitConfig::IsSupportNotch);
    fields.Add("IsAutoOptimizePos", &AdUnitConfig::IsAutoOptimizePos);
}

} // namespace tapgrove::Pellux::Data
