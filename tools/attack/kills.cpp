#include "tools/attack/kills.h"

#include <nlohmann/json.hpp>

#include "game/frame/save_files.h"
#include "tools/attack/kill.h"
#include "tools/attack/resume.h"

namespace dm::attack {
namespace {

SaveState parsed(const SaveBytes& b) {
    return {nlohmann::json::parse(b.settings, nullptr, false),
            nlohmann::json::parse(b.store, nullptr, false)};
}

}  // namespace

SaveBytes killSave(const KillPlan& plan, int& cursor, KillTally& tally) {
    // A first run to its end gives the new save and the steps it takes.
    writeSave(plan.folder, plan.old);
    const KillRun whole = runKilledAt(plan.save, -1);
    const SaveBytes fresh = readSave(plan.folder);
    if (!whole.finished || fresh.empty() || fresh == plan.old) {
        tally.failures.push_back("the save did not run whole: " + whole.trouble);
        return fresh;
    }
    ++tally.saves;
    const SaveState oldState = parsed(plan.old), newState = parsed(fresh);
    // The old save and the new one both carry keepsakes, so a start that finds either whole has
    // kept them.
    for (const SaveState* s : {&oldState, &newState})
        if (const std::string lack = missingKeepsakes(s->settings); !lack.empty())
            tally.failures.push_back("a save to kill carries " + lack);
    const int steps = static_cast<int>(whole.steps.size());  // the last is the exit, all done
    for (int k = 0; k < plan.kills; ++k) {
        const int at = cursor++ % steps;
        writeSave(plan.folder, plan.old);
        const KillRun run = runKilledAt(plan.save, at);
        const std::string label = run.steps.empty() ? "start" : run.steps.back().label();
        if (!tally.steps.count(label)) tally.order.push_back(label);
        StepTally& step = tally.steps[label];
        ++tally.kills, ++step.kills;
        const std::string where = "kill at " + label;
        if (!run.killed) {
            tally.failures.push_back(where + ": not killed (" + run.trouble + ")");
            continue;
        }
        if (std::filesystem::exists(plan.folder / save::SaveFiles::pendingName)) {
            // The next start finishes the save; kill that start too, at one of its own steps.
            const auto recover = [&plan] { save::SaveFiles(plan.folder).recover(); };
            const KillRun again = runKilledAt(recover, k % 24);
            tally.recoveriesKilled += again.killed;
        }
        const auto found = foundSave(plan.folder);
        std::string what;
        if (!found)
            what = "lost";
        else if (*found == oldState)
            what = "old", ++tally.old, ++step.old;
        else if (*found == newState)
            what = "new", ++tally.fresh, ++step.fresh;
        else
            what = "a mixture";
        if (what == "lost" || what == "a mixture") {
            tally.failures.push_back(where + ": the start found " + what);
            continue;
        }
        const Resumed r = resume(plan.folder, plan.seed, Reach::Open);
        if (r.outcome != Outcome::Loaded)
            tally.failures.push_back(where + ": the " + what + " save " + outcomeName(r.outcome) + " " +
                                     r.why);
        if (plan.sample) plan.sample(tally.kills, what);
    }
    writeSave(plan.folder, fresh);
    return fresh;
}

}  // namespace dm::attack
