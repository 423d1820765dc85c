#pragma once

namespace tapgrove {

/// Has `reset` called when the app ends, before the resets that were registered earlier.
void OnAppEnd(void (*reset)());

/// Destroys every app-local value. The engine calls it last of all.
void ResetAppLocals();

/// The one value of type `T` in this run of the app: made at first use and destroyed when the app ends. All
/// process-wide state lives in such values, so that a test can launch the app twice. The first use must be on the
/// main thread.
template <class T>
T& AppLocal()
{
    static T* value = nullptr;
    if (!value) [[unlikely]] {
        value = new T();
        OnAppEnd([] {
            delete value;
            value = nullptr;
        });
    }
    return *value;
}

} // namespace tapgrove
