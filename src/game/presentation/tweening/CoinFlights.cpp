/*
 * Sends a number of coin icons from a world point to a target in the interface. Play converts both
 * ends into the container's space, then takes an icon for each coin from the pool or the template
 * and builds its flight. A landing returns the icon to the pool and raises the service's arrival
 * event. Active flights are listed so that they can be stopped or taken back early.
 */
#include "game/presentation/tweening/CoinFlights.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {

void CoinFlights::Describe(Fields<CoinFlights>& fields)
{
    fields.Add("coinFxContainer", &CoinFlights::coinFxContainer);
    fields.Add("coinFxTarget", &CoinFlights::coinFxTarget);
    fields.Add("coinFxTemplate", &CoinFlights::coinFxTemplate);
    fields.Add("coinFxCanvas", &CoinFlights::coinFxCanvas);
    fields.Add("coinFxWorldCamera", &CoinFlights::coinFxWorldCamera);
    fields.Add("coinFxSpawnDelayJitter", &CoinFlights::coinFxSpawnDelayJitter).Min(0);
    fields.Add("coinFxScatterRadiusMin", &CoinFlights::coinFxScatterRadiusMin).Min(0);
    fields.Add("coinFxScatterRadiusMax", &CoinFlights::coinFxScatterRadiusMax).Min(0);
    fields.Add("coinFxScatterDurationMin", &CoinFlights::coinFxScatterDurationMin).Min(0.01);
    fields.Add("coinFxScatterDurationMax", &CoinFlights::coinFxScatterDurationMax).Min(0.01);
    fields.Add("coinFxScatterEase", &CoinFlights::coinFxScatterEase);
    fields.Add("coinFxCollectDelayMin", &CoinFlights::coinFxCollectDelayMin).Min(0);
    fields.Add("coinFxCollectDelayMax", &CoinFlights::coinFxCollectDelayMax).Min(0);
    fields.Add("coinFxCollectDurationMin", &CoinFlights::coinFxCollectDurationMin).Min(0.01);
    fields.Add("coinFxCollectDurationMax", &CoinFlights::coinFxCollectDurationMax).Min(0.01);
    fields.Add("coinFxCollectEase", &CoinFlights::coinFxCollectEase);
    fields.Add("coinFxTargetJitter", &CoinFlights::coinFxTargetJitter);
    fields.Add("coinFxSpawnScale", &CoinFlights::coinFxSpawnScale);
    fields.Add("coinFxScatterScale", &CoinFlights::coinFxScatterScale);
    fields.Add("coinFxCollectScale", &CoinFlights::coinFxCollectScale);
    fields.Add("coinFxScaleUpDuration", &CoinFlights::coinFxScaleUpDuration).Min(0);
    fields.Add("coinFxScaleDownDuration", &CoinFlights::coinFxScaleDownDuration).Min(0);
    fields.Add("coinFxScaleEase", &CoinFlights::coinFxScaleEase);
}

bool CoinFlights::Play(TweenService& service, Vec2 worldPoint, int coinCount)
{
    const bool complete = coinFxTarget && coinFxTemplate;
    if (!complete && !coinFxSetupWarningIssued)
        Log::Warning("TweenService Coin FX references are not fully assigned.");
    // Cleared once the references are complete, so losing them again brings a new warning.
    coinFxSetupWarningIssued = !complete;
    if (!complete)
        return false;

    // Chosen on the first play and kept from then on, with the canvas preferred to the service's
    // own object.
    if (!coinFxContainer)
        coinFxContainer = coinFxCanvas ? coinFxCanvas->Owner() : service.Owner();
    SceneObject& container = *coinFxContainer;
    const Camera* camera = coinFxWorldCamera ? coinFxWorldCamera.Get() : Camera::Main();
    // Without a camera the point is taken as being in screen space already.
    const Vec2 start = container.ToLocal(camera ? camera->WorldToScreen(worldPoint) : worldPoint);
    // Read once for the whole batch, so coins in the air do not follow a target that moves.
    const Vec2 end = container.ToLocal(coinFxTarget->Position());

    for (int i = 0; i < coinCount; ++i) {
        const Ref<SceneObject> icon = TakeIcon(container);
        const auto land = [this, &service, icon] {
            // The icon is back in the pool before listeners hear of it. The event comes once per
            // coin, so five coins raise it five times.
            Release(icon);
            service.CoinCollectArrived.Raise();
        };
        coinFxActive.push_back({icon, Fly(*icon, start, end).OnComplete({&service, land})});
    }
    return true;
}

SceneObject& CoinFlights::TakeIcon(SceneObject& container)
{
    // An icon may have been destroyed while it lay in the pool. Such empty entries are dropped on
    // the way to a usable one.
    while (!coinFxPool.empty()) {
        SceneObject* icon = coinFxPool.front();
        coinFxPool.pop_front();
        if (icon) {
            icon->SetParent(&container);
            return *icon;
        }
    }
    return Instantiate(*coinFxTemplate, {&container});
}

Sequence CoinFlights::Fly(SceneObject& icon, Vec2 start, Vec2 end) const
{
    // Place and scale are set before activation, so a reused icon does not appear where its last
    // flight ended.
    icon.SetLocalPosition(start);
    icon.SetLocalScale(coinFxSpawnScale);
    icon.SetActive(true);
    icon.MoveToFront();

    RandomStream& random = Random::Effects();
    const float radius = DrawEffectRange({coinFxScatterRadiusMin, coinFxScatterRadiusMax});
    const Vec2 scattered = start + Direction(random.Range(0.0f, 360.0f)) * radius;
    // A jitter of 12 spreads the landings up to 12 to each side of the target on both axes.
    const Vec2 landing = end + coinFxTargetJitter * Vec2{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};

    // Each coin draws its own delay, which keeps a batch from leaving as one clump.
    const Sequence flight = TweenService::CreateSequenceWithDelay(DrawEffectRange({0, coinFxSpawnDelayJitter}));
    const float scatterSeconds = DrawEffectRange({coinFxScatterDurationMin, coinFxScatterDurationMax});
    flight.Append(Tweens::MoveLocal(icon, scattered, scatterSeconds).SetEase(coinFxScatterEase));
    // Joined to the scatter move, so the icon grows while it flies out. A duration of 0 leaves the
    // scale alone.
    if (coinFxScaleUpDuration > 0)
        flight.Join(Tweens::Scale(icon, coinFxScatterScale, coinFxScaleUpDuration).SetEase(coinFxScaleEase));

    // Appended, so it starts after the scatter. With the default ranges a whole flight takes from
    // 0 + 0.18 + 0.05 + 0.45 = 0.68 to 0.12 + 0.3 + 0.18 + 0.65 = 1.25 seconds.
    flight.AppendInterval(DrawEffectRange({coinFxCollectDelayMin, coinFxCollectDelayMax}));
    const float collectSeconds = DrawEffectRange({coinFxCollectDurationMin, coinFxCollectDurationMax});
    flight.Append(Tweens::MoveLocal(icon, landing, collectSeconds).SetEase(coinFxCollectEase));
    if (coinFxScaleDownDuration > 0)
        flight.Join(Tweens::Scale(icon, coinFxCollectScale, coinFxScaleDownDuration).SetEase(Ease::InSine));
    return flight;
}

void CoinFlights::Release(SceneObject* icon)
{
    // Comes before the null test, so that flights whose icon has been destroyed leave the list as
    // well.
    std::erase_if(coinFxActive, [icon](const Flight& flight) { return flight.icon.Get() == icon; });
    if (!icon)
        return;
    icon->SetActive(false);
    icon->SetLocalScale(coinFxSpawnScale);
    coinFxPool.emplace_back(icon);
}

void CoinFlights::StopAll()
{
    // The entries stay listed and the icons stay where they are, so ReleaseAll can still collect
    // them.
    for (const Flight& flight : coinFxActive)
        flight.sequence.Kill();
}

void CoinFlights::ReleaseAll()
{
    StopAll();
    // The list is emptied first and its old content walked, because Release erases from
    // coinFxActive and would otherwise upset the loop.
    for (const Flight& flight : std::exchange(coinFxActive, {}))
        Release(flight.icon);
}

} // namespace tapgrove
