#pragma once

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

/// The instruments that the game and the floor are both read with. They need no library, as the floor has none of ours.
namespace tapgrove::Probes {

constexpr int WindowWidth = 1920;
constexpr int WindowHeight = 1080;

inline double Milliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The same in every process, so that a child can say when something happened.
inline double WallClock()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

inline double ThreadCpu()
{
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline double ProcessCpu()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

inline double StatusMebibytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The process's memory cannot be read.");
}

/// Resident, in MiB.
inline double Memory()
{
    return StatusMebibytes("VmRSS:");
}

inline double PeakMemory()
{
    return StatusMebibytes("VmHWM:");
}

} // namespace tapgrove::Probes
