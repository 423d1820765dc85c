/*
 * Wraps a few POSIX and glibc calls for starting programs, looking for a network and tuning the
 * allocator.
 */
#include "engine/platform/System.h"

#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace tapgrove::System {

bool Launch(std::vector<std::string> arguments)
{
    // The extra pointer stays null and ends the argument list for `posix_spawnp`. The others point
    // into `arguments`, which must not change before the call.
    std::vector<char*> pointers(arguments.size() + 1);
    for (std::size_t i = 0; i < arguments.size(); ++i)
        pointers[i] = arguments[i].data();

    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0)
        return false;
    // A browser may outlive the app, so nothing waits for this thread, which only keeps a zombie from being left.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool HasNetwork()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;

    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        const bool hasAddress =
            each->ifa_addr && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
        // One comparison asks for two things: the running flag is set and the loopback flag is
        // not.
        found = hasAddress && (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

void ReturnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when freed.
    // Setting the thresholds also stops glibc from raising them by itself.
    constexpr int Large = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Large);
    mallopt(M_TRIM_THRESHOLD, Large);
#endif
}

} // namespace tapgrove::System
