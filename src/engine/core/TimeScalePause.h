#pragma once

#include <memory>

namespace tapgrove {

/// Stops game time while a screen is up. Pauses may overlap and end in any order: the time scale reads 0 until the last
/// of them has resumed or is destroyed, and then is what it was last set to.
class TimeScalePause {
public:
    /// A second call changes nothing.
    void Pause();
    void Resume() { hold.reset(); }

private:
    std::shared_ptr<void> hold;
};

} // namespace tapgrove
