#pragma once

#include "engine/core/Time.h"

#include <optional>

namespace tapgrove::Pellux {

/// Stops game time while a screen is up, and gives back the time scale that it took.
class TimeScalePause {
public:
    /// Takes nothing from a game that already stands still, so a second call keeps what the first one took.
    void Pause()
    {
        if (Time::Scale() <= 0)
            return;
        saved = Time::Scale();
        Time::SetScale(0);
    }

    void Resume()
    {
        if (saved)
            Time::SetScale(*saved);
        saved.reset();
    }

private:
    std::optional<float> saved;
};

} // namespace tapgrove::Pellux
