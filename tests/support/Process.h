#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

/// A child process, which outlives neither this object nor the test program.
class Process {
public:
    /// Runs `work` in a copy of this process, in which no app may be running.
    explicit Process(const std::function<void()>& work);
    /// Runs a program. Whatever it prints goes to `outputFile`, when one is named.
    explicit Process(std::vector<std::string> command, const std::string& outputFile = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    /// Gives the exit code, or the negated number of the signal that ended it.
    int Wait();
    /// Sends the signal and waits.
    int End(int signal);

private:
    void Reap(int options);

    int id;
    std::optional<int> status;
};

} // namespace tapgrove
