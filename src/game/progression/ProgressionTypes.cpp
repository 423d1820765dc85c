#include "game/progression/ProgressionTypes.h"

#include "engine/content/Types.h"
#include "game/progression/catalogue/CatalogueTypes.h"

namespace tapgrove {

void RegisterProgressionTypes()
{
    RegisterCatalogueTypes();
    Types::AddComponents<>();
}

} // namespace tapgrove
