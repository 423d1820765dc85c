#include "engine/EngineTypes.h"

#include "engine/content/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/SortGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace tapgrove {

void RegisterEngineTypes()
{
    Types::AddComponents<Camera, SortGroup, SpriteRenderer>();
}

} // namespace tapgrove
