// A save stopped dead: the work runs in a child process that is traced, and at the entry of its
// n-th file call the child gets SIGKILL, so that call and everything after it never happen and no
// clean-up of the child's runs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dm::attack {

/// One file call of the work: what it is ("write", "rename"...) and the file it acts on.
struct Step {
    std::string call;
    std::string file;
    std::string label() const { return file.empty() ? call : call + " " + file; }
};

struct KillRun {
    std::vector<Step> steps;  // the file calls made, the one killed at last
    bool killed = false;      // killed at the entry of the last step
    bool finished = false;    // the work ran to its end and the child exited with 0
    std::string trouble;      // what went wrong with the child otherwise
};

/// Runs `work` in a child and kills it at the entry of its file call `at` (from 0); with `at` past
/// the last call, or negative, the work runs to its end.
KillRun runKilledAt(const std::function<void()>& work, int at);

}  // namespace dm::attack
