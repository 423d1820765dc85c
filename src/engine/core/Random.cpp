/*
 * Generates repeatable random numbers: every draw takes its bits from `Bits`, which advances the
 * stream's state. The app keeps two such streams, both reseeded from one seed.
 */
#include "engine/core/Random.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Math.h"

#include <numeric>

namespace tapgrove {
namespace {

struct Streams {
    RandomStream rules{1};
    RandomStream effects{2};
};

} // namespace

std::size_t RandomStream::WeightedIndex(std::span<const float> weights)
{
    float rest = std::accumulate(weights.begin(), weights.end(), 0.0f) * Value();
    std::size_t index = 0;
    // With weights 1 and 3 and a draw of 0.5, rest is 2; it passes 1, so index 1 is chosen. The
    // last item takes what rounding leaves.
    while (index + 1 < weights.size() && rest > weights[index])
        rest -= weights[index++];
    return index;
}

std::uint64_t RandomStream::Bits()
{
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value()
{
    constexpr std::uint64_t Largest = (1 << 24) - 1;
    return static_cast<float>(Bits() & Largest) / static_cast<float>(Largest);
}

float RandomStream::Range(float a, float b)
{
    return Lerp(a, b, Value());
}

int RandomStream::Range(int min, int max)
{
    // Widened so that the span of two ints cannot overflow. An empty range returns without
    // drawing, which leaves the stream where it was.
    const std::int64_t count = std::int64_t{max} - min;
    return count <= 0 ? min : static_cast<int>(min + static_cast<std::int64_t>(Index(count)));
}

std::size_t RandomStream::Index(std::size_t count)
{
    return Bits() % count;
}

void Random::Seed(std::uint64_t seed)
{
    RandomStream seeds(seed);
    AppLocal<Streams>() = {RandomStream(seeds.Bits()), RandomStream(seeds.Bits())};
}

RandomStream& Random::Rules()
{
    return AppLocal<Streams>().rules;
}

RandomStream& Random::Effects()
{
    return AppLocal<Streams>().effects;
}

} // namespace tapgrove
