#pragma once
// Runs a fetch in a new process, so that whatever the program builds or loads on first use is
// paid inside the measured time. The child prints one line per fetch: its microseconds.

#include <string>
#include <vector>

namespace benchsupport {

struct ChildRun {
    bool ok = false;                   // the child exited with 0
    std::vector<double> fetchSeconds;  // as the child measured each fetch, in order
    double wallSeconds = 0;            // from spawn to exit, process start-up included
};

ChildRun RunChild(const std::string& program, const std::vector<std::string>& arguments);
// A program beside the running one (the bench binaries share one folder).
std::string Sibling(const std::string& name);

}  // namespace benchsupport
