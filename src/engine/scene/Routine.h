#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace tapgrove {

class Component;
class Fiber;

/// Work that waits and goes on in later frames. Calling a routine runs nothing yet: hand it to `StartRoutine`, or
/// `co_await` it from another. A routine can also await `NextFrame()`, `Seconds(s)`, `RealSeconds(s)`,
/// `Until(condition)`, a `RoutineHandle` and a tween.
///
/// A routine that is a member of a component never resumes once that component is destroyed, whoever started it: it
/// is stopped, and its caller goes on. Take parameters by value (objects as `Ref`), and don't write one as a lambda
/// with captures: the routine outlives both the call's temporaries and the closure.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// A routine that does nothing.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() { Reset(); }

    bool await_ready() const;
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}
    void Reset();

    Frame frame;
};

struct Routine::promise_type {
    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    promise_type() = default;

    template <class Self, class... Args>
        requires std::is_convertible_v<Self*, const Component*>
    explicit promise_type(Self& self, Args&...) : subject(&self), hasSubject(true)
    {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { exception = std::current_exception(); }

    /// The component that the routine is a member of.
    Ref<const Component> subject;
    bool hasSubject = false;

    Fiber* fiber = nullptr;
    Frame caller;
    /// The routine that this one is awaiting.
    Routine* callee = nullptr;
    std::exception_ptr exception;
};

/// Something that a routine waits for. It is asked once a frame.
class Wait {
public:
    virtual bool IsOver() const = 0;

    bool await_ready() const { return IsOver(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

protected:
    ~Wait() = default;
};

/// Ends in the first later frame in which a clock has moved on by some seconds.
class ClockWait : public Wait {
public:
    bool IsOver() const override;

protected:
    ClockWait(double (*clock)(), double seconds);
    ~ClockWait() = default;

private:
    double (*clock)();
    double end;
    std::int64_t startFrame;
};

struct NextFrame final : ClockWait {
    NextFrame();
};

/// Game time; at least a frame.
struct Seconds final : ClockWait {
    explicit Seconds(double seconds);
};

/// Real time, whatever the time scale; at least a frame.
struct RealSeconds final : ClockWait {
    explicit RealSeconds(double seconds);
};

/// Does not wait at all when the condition already holds.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() const override { return condition(); }

private:
    Condition condition;
};

/// A started routine. It reads as empty once the routine has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const;
    /// Runs the routine's destructors at once; stopped from inside itself, it first runs on to its next wait.
    void Stop() const;

    auto operator co_await() const
    {
        return Until([handle = *this] { return !handle; });
    }

private:
    friend class Scheduler;

    Ref<Fiber> fiber;
};

} // namespace tapgrove
