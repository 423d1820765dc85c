/*
 * Fades a canvas group in while the run reports night and out otherwise, also when there is no
 * HumanManager.
 */
#include "game/presentation/effects/NightShade.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/match/run/HumanManager.h"

namespace tapgrove {

void NightShade::Describe(Fields<NightShade>& fields)
{
    fields.Add("shade", &NightShade::shade);
    fields.Add("fadeSeconds", &NightShade::fadeSeconds).Min(0.01);
}

void NightShade::OnUpdate()
{
    const HumanManager* run = HumanManager::Instance();
    // With fadeSeconds at 2, a frame of 0.02 seconds changes the alpha by 0.01.
    const float step = Time::Delta() / fadeSeconds;
    if (shade)
        shade->SetAlpha(shade->Alpha() + (run && run->IsNight() ? step : -step));
}

} // namespace tapgrove
