#pragma once

#include "engine/core/Log.h"

#include <utility>

namespace tapgrove {

/// Runs a step when its scope is left, also by an exception or because its routine was stopped.
template <class Step>
class ScopeExit {
public:
    explicit ScopeExit(Step step) : step(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Log::Guarded(step); }

private:
    Step step;
};

} // namespace tapgrove
