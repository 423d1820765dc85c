/*
 * Starts a child with `fork` and follows it with `waitpid`. The child does its work inside the
 * constructor and exits there, so just the parent goes on to use the object. `IsRunning`, `Wait`
 * and `End` all learn of the child's end through `Reap`, which stores it once.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace tapgrove {

Process::Process(const std::function<void()>& work) : id(fork())
{
    if (id < 0)
        throw std::runtime_error("No process could be started.");
    if (id > 0)
        return;
    // Linux sends the child SIGTERM when the thread that forked it ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    try {
        work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // `_exit` skips the exit handlers and stream buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

Process::Process(std::vector<std::string> command, const std::string& outputFile)
    : Process([&] {
          if (!outputFile.empty()) {
              dup2(creat(outputFile.c_str(), 0600), STDOUT_FILENO);
              dup2(STDOUT_FILENO, STDERR_FILENO);
          }
          // One element more than there are words: it stays null and ends the list, as `execvp`
          // requires.
          std::vector<char*> words(command.size() + 1);
          std::transform(command.begin(), command.end(), words.begin(), [](std::string& word) { return word.data(); });
          execvp(words[0], words.data());
          // Reached if `execvp` fails, since it does not return on success. The other constructor
          // catches this, prints it and exits with a failure.
          throw std::runtime_error(command[0] + " cannot be run.");
      })
{}

Process::~Process()
{
    End(SIGTERM);
}

bool Process::IsRunning()
{
    Reap(WNOHANG);
    return !status;
}

int Process::Wait()
{
    Reap(0);
    return status.value_or(EXIT_FAILURE);
}

int Process::End(int signal)
{
    // A child that has been reaped gets no signal, because its id may by then belong to another
    // process.
    if (IsRunning())
        kill(id, signal);
    return Wait();
}

void Process::Reap(int options)
{
    // With WNOHANG `waitpid` gives 0 while the child runs, so the status stays unset. An exit with
    // code 3 is stored as 3, an end by SIGTERM as -15.
    if (int how = 0; !status && waitpid(id, &how, options) == id)
        status = WIFEXITED(how) ? WEXITSTATUS(how) : -WTERMSIG(how);
}

} // namespace tapgrove
