// Nearly every change of a byte leaves JSON that does not parse, so most changes here are made to its values.

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t maxSize);

namespace tapgrove {
namespace {

using Json = nlohmann::json;

// The root has depth 0. A container at depth 16 makes `Collect` fail, even an empty one, while a
// plain value there still passes.
constexpr int Deepest = 16;

/// False for a tree so deep that copying it would overflow the stack.
bool Collect(Json& value, std::vector<Json*>& values, int depth = 0)
{
    // The pointers lead into the tree itself, so they hold only until the first change to it.
    values.push_back(&value);
    return !value.is_structured() || (depth < Deepest && std::all_of(value.begin(), value.end(), [&](Json& inner) {
                                          return Collect(inner, values, depth + 1);
                                      }));
}

Json AwkwardNumber(RandomStream& random)
{
    static const Json numbers = Json::parse(R"([0, 1, -1, 2, 3, 5, 10, 24, 100, 1000, 65536, 1073741824, 2147483646,
        2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808, 0.5, 0.02, 1e-30, 3e38, -1e300])");
    return numbers[random.Index(numbers.size())];
}

std::string MutatedText(std::string text)
{
    const std::size_t size = text.size();
    // Gives the text room to grow: one of 5 bytes gets a buffer of 21, and the length that comes
    // back cuts it to fit.
    text.resize(size + 16);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
}

void Mutate(const std::vector<Json*>& values, RandomStream& random)
{
    Json& value = *values[random.Index(values.size())];
    // A copy, because `value` may be the same node, or lie above or below it, and is about to be
    // overwritten.
    const Json other = *values[random.Index(values.size())];
    const bool often = random.Value() < 0.6f;

    if (random.Value() < 0.05f) {
        value = other;
    } else if (value.is_number()) {
        value = AwkwardNumber(random);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        // In 60% of cases the text becomes the other value's text or, if that is no string, a
        // number written as text. Otherwise its bytes are mutated.
        value = other.is_string() && often ? other.get<std::string>()
                : often                    ? AwkwardNumber(random).dump()
                                           : MutatedText(value.get<std::string>());
    } else if (!value.empty()) {
        const auto member = std::next(value.begin(), static_cast<int>(random.Index(value.size())));
        // An array often gains a copy of the member instead of losing it; an object can only lose
        // it.
        if (value.is_array() && often)
            value.push_back(Json(*member));
        else
            value.erase(member);
    }
}

} // namespace
} // namespace tapgrove

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    using namespace tapgrove;
    RandomStream random(seed);
    Json json = Json::parse(bytes, bytes + size, nullptr, /*allow_exceptions=*/false);
    std::vector<Json*> values;
    // Input that does not parse is not structured either, so it is mutated as bytes, like a lone
    // number or a tree that is too deep.
    if (random.Value() < 0.2f || !json.is_structured() || !Collect(json, values))
        return LLVMFuzzerMutate(bytes, size, maxSize);

    Mutate(values, random);
    // Mutated text may no longer be UTF-8, for which `dump` would throw by default.
    const std::string text = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    // `bytes` has room for `maxSize` only, and still holds the unchanged input here.
    if (text.size() > maxSize)
        return LLVMFuzzerMutate(bytes, size, maxSize);
    std::copy(text.begin(), text.end(), bytes);
    return text.size();
}
