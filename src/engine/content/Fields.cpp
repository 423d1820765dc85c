/*
 * Turns authored JSON values into the engine's plain field types. A described record reaches these
 * overloads through the read function that `MakeField` stores with a field, and the templates for
 * lists and optionals call them for their contents. Bad data ends in `reader.Fail`, which throws
 * with the place of the fault. Names become numbers through `ReadChoice`, which enumerations,
 * layers and tags share.
 */
#include "engine/content/Fields.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace tapgrove {
namespace {

Color ReadHexColor(const FieldReader& reader)
{
    // The short form gets an opaque alpha, so both forms are parsed as eight digits: "#33261c"
    // becomes 0x33261cff, whose red is 0x33 / 255 = 0.2.
    const std::string digits = reader.Text().size() == 7 ? reader.Text() + "ff" : reader.Text();
    const char* const end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // Eight hex digits always fit 32 bits, so stopping before the end can only mean a character
    // that is no hex digit.
    if (digits.size() != 9 || digits[0] != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end)
        reader.Fail("expected a colour such as \"#33261c\"");
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

void ReadField(const FieldReader& reader, bool& value)
{
    value = reader.Bool();
}

void ReadField(const FieldReader& reader, int& value)
{
    value = static_cast<int>(reader.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ReadField(const FieldReader& reader, std::int64_t& value)
{
    value = reader.Integer(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

void ReadField(const FieldReader& reader, float& value)
{
    value = static_cast<float>(reader.Number());
}

void ReadField(const FieldReader& reader, double& value)
{
    value = reader.Number();
}

void ReadField(const FieldReader& reader, std::string& value)
{
    value = reader.Text();
}

void ReadField(const FieldReader& reader, Vec2& value)
{
    if (reader.IsNumber())
        value = Vec2(static_cast<float>(reader.Number()));
    else if (reader.IsList() && reader.Count() == 2)
        value = {reader.Element(0).Number(), reader.Element(1).Number()};
    else
        reader.Fail("expected [x, y] or one number");
}

void ReadField(const FieldReader& reader, Color& value)
{
    if (reader.IsText()) {
        value = ReadHexColor(reader);
        return;
    }
    std::vector<float> channels;
    ReadField(reader, channels);
    if (channels.size() != 4)
        reader.Fail("expected [r, g, b, a]");
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void ReadField(const FieldReader& reader, Curve& value)
{
    // A record holds its keys under "linear"; a bare list is itself the keys and eases between
    // them.
    value.linear = reader.IsRecord();
    ReadField(value.linear ? reader.Member("linear") : reader, value.keys);
    // `Curve::Evaluate` relies on this order. Two keys at the same time pass, and make the value
    // jump there.
    if (!std::is_sorted(value.keys.begin(), value.keys.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; }))
        reader.Fail("the keys must be in order of time");
}

void ReadField(const FieldReader& reader, LayerMask& value)
{
    const auto& layers = Content::GetProject().layers;
    const std::vector<std::string_view> names(layers.begin(), layers.end());
    value.bits = 0;
    // A layer's place in the project's list is its bit: places 0 and 3 give 1 + 8 = 9. Naming a
    // layer twice changes nothing.
    for (std::size_t i = 0; i < reader.Count(); ++i)
        value.bits |= 1u << ReadChoice(reader.Element(i), names);
}

std::size_t ReadChoice(const FieldReader& reader, std::span<const std::string_view> names)
{
    const auto found = std::find(names.begin(), names.end(), reader.Text());
    // An empty name keeps its place, so the names after it keep their numbers, but it cannot be
    // chosen.
    if (found != names.end() && !found->empty())
        return static_cast<std::size_t>(found - names.begin());

    std::vector<std::string> choices(names.begin(), names.end());
    std::erase(choices, "");
    reader.Fail(fmt::format("\"{}\" is not one of {}", reader.Text(), Join(choices, ", ")));
}

void detail::LoadFor(const FieldReader& reader, const std::function<void()>& load)
{
    try {
        load();
    } catch (const ContentError& error) {
        // The inner error's text becomes the reason of a new one, so the message tells both what
        // failed to load and which field asked for it. Other exceptions pass through unchanged.
        reader.Fail(error.what());
    }
}

Object* Remap::CopyOf(const Object* source) const
{
    const auto found = std::find_if(pairs.begin(), pairs.end(), [source](auto pair) { return pair.first == source; });
    return found == pairs.end() ? nullptr : found->second;
}

} // namespace tapgrove
