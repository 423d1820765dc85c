/*
 * Measures how long an effect's particles and animation clips run and destroys the owner once that
 * time is over. ResetAndSchedule walks the owner's children, takes the longest finite duration and
 * stores an end time, which OnUpdate compares with the clock. An empty end time means that nothing
 * finite was found, so the object stays.
 */
#include "game/presentation/effects/VfxAutoDestroy.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace tapgrove {
namespace {

float DurationOf(const ParticleSystem& system)
{
    // A loop has no end, so it counts as 0 and leaves the end time to the other effects.
    if (system.Loops())
        return 0;
    float emitting = system.Duration();
    // A burst set later than the duration stretches the emission.
    if (system.IsEmissionEnabled()) {
        for (const ParticleSystem::Burst& burst : system.Bursts())
            emitting = std::max(emitting, burst.time);
    }
    // Worst case for the last particle: delay 0.5, emission 2 and lifetime 1 give 3.5 seconds.
    return system.LongestStartDelay() + emitting + system.LongestLifetime();
}

float DurationOf(const Animator& animator)
{
    float longest = 0;
    if (animator.Controller()) {
        for (const AnimationClip& clip : animator.Controller()->clips)
            longest = std::max(longest, clip.length);
    }
    return longest;
}

template <class Effect>
float LongestBelow(SceneObject& object)
{
    float longest = 0;
    for (const Effect* effect : object.GetAllInChildren<Effect>())
        longest = std::max(longest, DurationOf(*effect));
    return longest;
}

} // namespace

void VfxAutoDestroy::Describe(Fields<VfxAutoDestroy>& fields)
{
    fields.Add("extraLifetime", &VfxAutoDestroy::extraLifetime).Min(0);
}

void VfxAutoDestroy::Attach(SceneObject* target, float extraLifetime)
{
    if (!target)
        return;
    VfxAutoDestroy& timer = target->GetOrAdd<VfxAutoDestroy>();
    // Repeated calls can only lengthen the spare time: 2 and then 1 keeps 2.
    timer.extraLifetime = std::max(timer.extraLifetime, extraLifetime);
    timer.ResetAndSchedule();
}

void VfxAutoDestroy::OnEnable()
{
    // A time already set survives disabling and enabling.
    if (!destructionTime)
        ResetAndSchedule();
}

void VfxAutoDestroy::OnUpdate()
{
    if (destructionTime && Time::Now() >= *destructionTime)
        Owner().Destroy();
}

void VfxAutoDestroy::ResetAndSchedule()
{
    const float duration = std::max(LongestBelow<ParticleSystem>(Owner()), LongestBelow<Animator>(Owner()));
    // The spare time is added only to a positive duration; alone it never schedules anything.
    destructionTime = duration > 0 ? std::optional(Time::Now() + duration + extraLifetime) : std::nullopt;
}

} // namespace tapgrove
