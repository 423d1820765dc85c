#pragma once

#include <cstdint>
#include <span>

namespace tapgrove {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    /// Uniform in 0..1, both ends included.
    float Value();
    /// Uniform between the two bounds, in whichever order they come.
    float Range(float a, float b);
    /// Uniform in min..max, without max; `min` when that leaves nothing.
    int Range(int min, int max);
    /// A position in a list of `count` items, which must be at least 1.
    std::size_t Index(std::size_t count);
    /// A position in a list that is not empty, each as likely as its weight; the first when nothing has any.
    std::size_t WeightedIndex(std::span<const float> weights);
    std::uint64_t Bits();

private:
    std::uint64_t state;
};

/// The app's two streams. They are apart so that what is shown or heard never changes what happens.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Rules();
RandomStream& Effects();

} // namespace Random
} // namespace tapgrove
