/*
 * Keeps the component types by name in an app-local registry, so that they must be added anew in
 * each run of the app.
 */
#include "engine/content/Types.h"

namespace tapgrove::Types {
namespace {

struct Registry {
    std::map<std::string, const ComponentType*, std::less<>> components;
};

} // namespace

void AddComponent(const ComponentType& type)
{
    // `emplace` keeps an existing entry, so adding the same type twice is harmless and only a
    // different type throws.
    if (AppLocal<Registry>().components.emplace(type.name, &type).first->second != &type)
        throw std::logic_error("Two component types are named " + type.name + ".");
}

const ComponentType* FindComponent(std::string_view name)
{
    const auto& components = AppLocal<Registry>().components;
    const auto found = components.find(name);
    return found == components.end() ? nullptr : found->second;
}

} // namespace tapgrove::Types
