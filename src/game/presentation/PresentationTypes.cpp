#include "game/presentation/PresentationTypes.h"

#include "engine/content/Types.h"

namespace tapgrove {

void RegisterPresentationTypes()
{
    Types::AddComponents<>();
}

} // namespace tapgrove
