/*
 * Demangles a runtime type name and cuts it down to its last part.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tapgrove {

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    std::string_view name = spelled ? spelled.get() : type.name();
    // Template arguments go first, since they may hold colons that would mislead `rfind`.
    name = name.substr(0, name.find('<'));
    return std::string(name.substr(name.rfind(':') + 1));
}

} // namespace tapgrove
