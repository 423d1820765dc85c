/*
 * Puts the time scale, sounds and tweens back to rest, then loads a scene.
 */
#include "game/match/menu/RestartButton.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/audio/AudioManager.h"

namespace tapgrove {

void RestartButton::Describe(Fields<RestartButton>& fields)
{
    fields.Add("sceneName", &RestartButton::sceneName);
    fields.Method("RestartGame", &RestartButton::RestartGame);
}

void RestartButton::RestartGame()
{
    Time::SetScale(1);
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->StopAllAudio();
    // Tweens are killed before the reset, and completing them brings them to their end values
    // instead of stopping halfway.
    Tweens::KillAll(Completing::Yes);
    Tweens::Reset();
    // Without a name, the current scene is loaded again by its index.
    if (sceneName.empty())
        Scene::Load(Scene::Index());
    else
        Scene::Load(sceneName);
}

} // namespace tapgrove
