#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace tapgrove {

/// A class's bare name, without namespaces or enclosing classes: `TypeName(typeid(*human))` is "Lumberjack".
std::string TypeName(const std::type_info& type);

namespace detail {

/// Reads an enumerator's name from the compiler's own spelling of this function; empty when `Value` has no name.
template <auto Value>
consteval std::string_view SpellEnumerator()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... Values>
consteval auto SpellEnumerators(std::integer_sequence<int, Values...>)
{
    return std::array{SpellEnumerator<static_cast<Enum>(Values)>()...};
}

} // namespace detail

/// The names of a scoped enumeration whose values lie in 0..39, by value; a value without a name has an empty one.
template <class Enum>
inline constexpr auto EnumNames = detail::SpellEnumerators<Enum>(std::make_integer_sequence<int, 40>());

template <class Enum>
constexpr std::string_view EnumName(Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name)
{
    for (std::size_t i = 0; i < EnumNames<Enum>.size() && !name.empty(); ++i) {
        if (EnumNames<Enum>[i] == name)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace tapgrove
