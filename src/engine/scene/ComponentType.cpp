/*
 * Numbers component types and cast targets, and fills the offset table that spares Cast a repeated
 * dynamic_cast.
 */
#include "engine/scene/ComponentType.h"

namespace tapgrove {
namespace {

std::size_t typeCount = 0;
std::size_t castTargetCount = 0;

} // namespace

ComponentType::ComponentType(std::string name, int executionOrder, bool hasUpdate, bool hasLateUpdate,
                             Component* (*create)(), const FieldList& fields)
    : name(std::move(name)), index(typeCount++), executionOrder(executionOrder), hasUpdate(hasUpdate),
      hasLateUpdate(hasLateUpdate), create(create), fields(fields)
{}

std::size_t ComponentType::NextCastTarget()
{
    return castTargetCount++;
}

void ComponentType::Learn(std::size_t target, const char* address, const void* cast) const
{
    // Targets skipped by this growth read as Unknown until first asked for. A failed cast is
    // remembered too, as Unrelated.
    if (target >= offsets.size())
        offsets.resize(target + 1, Unknown);
    offsets[target] = cast ? static_cast<const char*>(cast) - address : Unrelated;
}

} // namespace tapgrove
