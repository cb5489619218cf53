/*
 * Spawns a program with its standard output tied to a pipe, reads what it prints until the pipe
 * closes, then collects its exit status and the microseconds it printed. When the pipe or the
 * spawn fails, the result returns as constructed, with ok false.
 */
#include "support/FreshProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace benchsupport {

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments) {
    ChildRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must not change before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end before it reads; while that stays open, read would never
    // report the end.
    close(out[1]);
    std::string printed;
    char buffer[256];
    // Reading comes before waitpid, as a child blocked on a full pipe would never exit.
    for (ssize_t n; spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(printed);
    // A printed 2500 becomes 0.0025 s; the first word that isn't a number ends the list.
    for (double us; lines >> us;) run.fetchSeconds.push_back(us / 1e6);
    return run;
}

std::string Sibling(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

}  // namespace benchsupport
