/*
 * Registers the engine's components by group, so that content can refer to them. A new engine
 * component that content should name has to be added to one of these lists.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/layout/FitToContent.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace tapgrove {

// Engine::Open calls this before it opens the content folder, and the layers above the engine add
// their own types later.
void RegisterEngineTypes()
{
    Types::AddComponents<Canvas, CanvasScaler, CanvasGroup, SafeArea, Image, Text, Button, Slider, TextInput,
                         LayoutGroup, LayoutElement, FitToContent>();
    Types::AddComponents<Camera, SortGroup, SpriteRenderer>();
    // Renderer, from which ParticleSystem derives, is not listed itself.
    Types::AddComponents<SkeletonRenderer, Animator, ParticleSystem, AudioSource>();
    Types::AddComponents<CircleCollider, BoxCollider, CapsuleCollider, RigidBody>();
}

} // namespace tapgrove
