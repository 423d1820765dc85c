// What the remote configuration's server answers, and each of its values read as every type.

#include "PelluxSDK/Scripts/Utilities/SdkNumberUtils.h"
#include "fuzz/Fuzzing.h"
#include "services/local/FlatJson.h"

#include <cmath>

namespace tapgrove {
namespace {

void ReadAsEveryType(std::string_view text)
{
    using namespace Pellux::SdkNumberUtils;
    // These three only have to return; their results are not checked.
    ConvertStringToBool(text, false);
    ConvertStringToFloat(text, 0);
    ParsePlainLong(text);

    const std::int64_t whole = ConvertStringToLong(text, 0);
    Require(ConvertStringToLong(ConvertNumberToString(whole), 1) == whole, "a whole number does not read back");
    // For 4294967297 the cast would give 1, which differs from `whole`, so the result must be 0.
    Require(ConvertStringToInt(text, 0) == (whole == static_cast<int>(whole) ? whole : 0), "an int has wrapped round");

    const double real = ConvertStringToDouble(text, 0);
    GetTimeParamsFromSeconds(real);
    // Infinities and NaN are exempt; a NaN would not even equal itself.
    Require(!std::isfinite(real) || ParseDouble(ConvertNumberToString(real)) == real, "a number does not read back");
}

} // namespace

void Fuzz(std::string_view input)
{
    ReadAsEveryType(input);
    // Input that is no flat JSON leaves an empty set here, and has then been read only as one raw
    // text.
    for (const auto& [key, text] : ParseFlatJson(input).value_or(RemoteConfigService::Values()))
        ReadAsEveryType(text);
}

} // namespace tapgrove
