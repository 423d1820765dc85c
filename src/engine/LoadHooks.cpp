/*
 * Collects hooks in an app-local list and runs them under a guard.
 */
#include "engine/LoadHooks.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"

#include <utility>
#include <vector>

namespace tapgrove::LoadHooks {
namespace {

struct Hooks {
    std::vector<void (*)()> pending;
};

} // namespace

void Add(void (*hook)())
{
    AppLocal<Hooks>().pending.push_back(hook);
}

void Run()
{
    // The list is emptied first, so a hook added by a running hook waits for the next Run.
    for (const auto hook : std::exchange(AppLocal<Hooks>().pending, {}))
        Log::Guarded(hook);
}

} // namespace tapgrove::LoadHooks
