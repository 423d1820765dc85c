/*
 * Keeps the throw for an empty `Ref` outside the template.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace tapgrove {

void ThrowEmptyReference()
{
    throw std::logic_error("An empty reference was followed.");
}

} // namespace tapgrove
