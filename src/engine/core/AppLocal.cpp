#include "engine/core/AppLocal.h"

#include <vector>

namespace tapgrove {
namespace {

std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void OnAppEnd(void (*reset)())
{
    Resets().push_back(reset);
}

void ResetAppLocals()
{
    // A destructor may use, and so make again, a value that is already gone; that one then goes next.
    while (!Resets().empty()) {
        const auto reset = Resets().back();
        Resets().pop_back();
        reset();
    }
}

} // namespace tapgrove
