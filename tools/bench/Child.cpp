/*
 * Spawns a sibling program, collects its standard output through a pipe, then reaps the child and
 * parses what it printed.
 */
#include "bench/Child.h"

#include "bench/Probes.h"
#include "engine/core/Strings.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

namespace tapgrove {

nlohmann::json RunChild(std::vector<std::string> command)
{
    // From /b/bench, the name bench_floor becomes /b/bench_floor. The command must not be empty.
    command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    std::transform(command.begin(), command.end(), arguments.begin(), [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    // Both ends close on exec, but the copy that becomes the child's standard output stays open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("No pipe could be made.");
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);

    pid_t child = 0;
    const double startedAt = Probes::WallClock();
    const bool started = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this end was open here, read would never report the end of the output.
    close(writeEnd);

    // Read to the end before waiting, as a child blocked on a full pipe would never exit.
    std::string output;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(readEnd, buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(count));
    close(readEnd);

    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("This failed: " + Join(command, " "));
    nlohmann::json result = nlohmann::json::parse(output);
    result["startedAt"] = startedAt;
    return result;
}

} // namespace tapgrove
