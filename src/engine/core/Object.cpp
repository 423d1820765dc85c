#include "engine/core/Object.h"

#include "engine/core/AppLocal.h"

#include <vector>

namespace tapgrove {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

/// Never destroyed, because a handle may outlive both the app and the process's other statics.
Slots& AllSlots()
{
    static auto* const slots = new Slots;
    return *slots;
}

struct IdCounter {
    int last = 0;
};

} // namespace

Object::Object() : id(++AppLocal<IdCounter>().last)
{
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle.slot = slots.free.back();
    handle.generation = slots.generations[handle.slot];
    slots.free.pop_back();
}

Object::~Object()
{
    Expire();
}

void Object::Expire()
{
    if (!handle.IsAlive())
        return;
    Slots& slots = AllSlots();
    // A slot whose generation has wrapped round is retired, so that no old handle can ever come back to life.
    if (++slots.generations[handle.slot] != 0)
        slots.free.push_back(handle.slot);
}

} // namespace tapgrove
