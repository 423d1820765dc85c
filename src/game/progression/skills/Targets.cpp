/*
 * Collects the living humans of a run and strips the traits from a random few of them.
 * LivingHumans walks the run and keeps whoever passes the optional filter; WipeRandomTraits hands
 * it a filter for trait carriers and then cuts the result down at random.
 */
#include "game/progression/skills/Targets.h"

#include "game/match/run/HumanManager.h"
#include "game/progression/catalogue/Draws.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"

namespace tapgrove {

std::vector<Ref<HumanBase>> LivingHumans(const HumanManager* run, bool (*wanted)(const HumanBase*))
{
    std::vector<Ref<HumanBase>> humans;
    if (run) {
        run->ForEachLivingHuman([&](HumanBase& human) {
            if (!wanted || wanted(&human))
                humans.emplace_back(human);
        });
    }
    return humans;
}

void WipeRandomTraits(const HumanManager* run, int count)
{
    // Filtering before the random pick keeps the count from being spent on humans without a trait.
    // It also guarantees the container that the loop below uses without a test.
    auto carriers = LivingHumans(run, [](const HumanBase* human) {
        const auto* traits = human->Owner().Get<TraitContainer>();
        return traits && traits->HasTrait();
    });
    KeepRandom(carriers, count);
    for (const Ref<HumanBase>& human : carriers)
        human->Owner().Get<TraitContainer>()->RemoveAllTraits();
}

} // namespace tapgrove
