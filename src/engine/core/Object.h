#pragma once

#include <cstdint>

namespace tapgrove {

/// Names one `Object` and can tell when that object is gone. Any thread may copy a handle; only the main thread
/// may ask whether it is alive.
class Handle {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;

    /// The generation of every slot; it moves on when the slot's object goes.
    static inline const std::uint32_t* generations = nullptr;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point to and a `Callback` can be bound to. Objects live on the main thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique within a run of the app; it rises in creation order.
    int Id() const { return id; }
    Handle GetHandle() const { return handle; }

protected:
    friend class World;

    /// Makes every reference to this object read as empty, ahead of its destructor.
    void Expire();

private:
    Handle handle;
    int id;
};

} // namespace tapgrove
