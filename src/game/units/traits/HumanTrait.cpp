/*
 * Builds a trait's texts from its word and its English fallbacks, and gives the class name used
 * for saving. Names and descriptions share one path: look up the key, then format the result.
 */
#include "game/units/traits/HumanTrait.h"

#include "engine/core/Log.h"
#include "engine/localization/LocalizedText.h"

namespace tapgrove {

std::string HumanTrait::GetNoTraitDescription()
{
    constexpr std::string_view English = "This guy can’t do anything.";
    try {
        return LocalizedText("traits.none").TextOr(English);
    } catch (const std::exception& error) {
        // A failed lookup is logged and the English text shown, so the caller gets no exception.
        Log::Warning("HumanTrait no-trait localization failed for key 'traits.none': {}", error.what());
        return std::string(English);
    }
}

std::string HumanTrait::Name() const
{
    return Localize(Format("traits.{0}.name", texts.word), texts.name, {});
}

std::string HumanTrait::Description() const
{
    // Variant "2" makes the key end in "desc2"; an empty one leaves "desc".
    return Localize(Format("traits.{0}.desc{1}", texts.word, texts.variant), texts.description, texts.args);
}

std::string HumanTrait::ClassName() const
{
    // `typeid` of the object itself gives the derived class, not `HumanTrait`.
    return TypeName(typeid(*this));
}

std::string HumanTrait::Localize(std::string key, std::string_view fallback, const FormatArgs& args)
{
    return FormatOr(LocalizedText(std::move(key)).TextOr(fallback), fallback, args);
}

} // namespace tapgrove
