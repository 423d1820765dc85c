/*
 * Spawns particle systems from short JSON fields and checks their counts, their motion and their
 * longest lifetime after a set time. Seconds are turned into frames at 60 a second, so the
 * expected numbers follow from the emission settings by arithmetic.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using ParticleSystemTest = EngineTest;

ParticleSystem& SpawnParticles(const std::string& fields)
{
    return *Content::Spawn(R"({"components": {"ParticleSystem": {"sprites": ["square"], )" + fields + "}}}")
                .Get<ParticleSystem>();
}

TEST_F(ParticleSystemTest, EmitsOnSchedule)
{
    struct Case {
        const char* fields;
        double seconds;
        int count;
    };
    constexpr const char* LateBurst = R"("startDelay": 0.2, "lifetime": 0.5, "bursts": [{"time": 1.5, "count": 4}])";
    for (const Case& c : {
             // The delay shifts the burst to 0.2 + 1.5 = 1.7 seconds, and the half-second lifetime
             // ends at 2.2. Further down, a rate of 10 over 0.55 seconds makes 5 particles, and a
             // speed of 0.35 makes 3 in one second.
             Case{LateBurst, 1.65, 0},
             Case{LateBurst, 1.75, 4},
             Case{LateBurst, 2.22, 0},
             Case{R"("rate": 10, "duration": 0.55, "lifetime": 9)", 2, 5},
             Case{R"("loop": true, "duration": 0.5, "lifetime": 9, "bursts": [{"count": 2}])", 1.2, 6},
             Case{R"("loop": true, "prewarm": true, "rate": 10, "lifetime": 5, "maxParticles": 60)", 0, 49},
             Case{R"("rate": 10, "lifetime": 9, "simulationSpeed": 0.35)", 1, 3},
             Case{R"("bursts": [{"count": 9}], "maxParticles": 3)", 0.1, 3},
             Case{R"("bursts": [{"count": 9}], "emission": false)", 0.1, 0},
         }) {
        const ParticleSystem& system = SpawnParticles(c.fields);
        Frames(RoundToInt(c.seconds * 60));
        // Only the prewarmed case has a count above 40, and it alone may be off by one.
        EXPECT_NEAR(system.ParticleCount(), c.count, c.count > 40 ? 1 : 0) << c.fields << " after " << c.seconds;
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyWithTheObjectButFallDownwards)
{
    const ParticleSystem& system = SpawnParticles(R"("bursts": [{}], "lifetime": 2, "speed": 3, "direction": 0,
        "gravity": 4, "size": 2, "sizeOverLife": [[0, 1], [1, 0]])");
    system.Owner().SetRotation(180);
    Frames(60);
    // The half turn sends the speed of 3 to the left, but gravity stays downwards: after one
    // second y is -4 / 2 = -2. At half its life the particle has half its size of 2.
    EXPECT_NEAR(Distance(system.Bounds().Center(), {-3, -2}), 0, 0.05);
    EXPECT_NEAR(system.Bounds().Size().x, 1, 0.01);
}

TEST_F(ParticleSystemTest, TheLongestLifetimeCoversTheRangeAndTheCurve)
{
    // The range may be written with the larger end first. For the curve its peak counts, not its
    // ends: 2 * 3 = 6.
    EXPECT_EQ(SpawnParticles(R"("lifetime": [2, 0.5])").LongestLifetime(), 2);
    EXPECT_EQ(SpawnParticles(R"("lifetime": 2, "lifetimeOverDuration": [[0, 1], [0.5, 3], [1, 0]])").LongestLifetime(),
              6);
}

} // namespace
} // namespace tapgrove
