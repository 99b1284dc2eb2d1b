/*
 * Saves the game onto a disk with no room and checks what a start finds afterwards. fillDisk first
 * records the bytes of a good save, then brings about the shortage in two ways: a write fault on
 * one file name at a time, and small tmpfs mounts laid over the folder. Both go through oneTrial,
 * which judges the folder while full and again once freed, and adds its counts and failures to the
 * caller's tally.
 */
#include "tools/attack/full_disk.h"

#include <sys/mount.h>

#include <cerrno>

#include <nlohmann/json.hpp>

#include "engine/storage.h"
#include "game/frame/save_files.h"
#include "tools/attack/resume.h"

namespace dm::attack {
namespace {

namespace fs = std::filesystem;

/// One save onto the full disk: what the player hears and what a start finds, full and then freed.
void oneTrial(const DiskPlan& plan, DiskTally& tally, const std::string& where,
              const std::function<void()>& fill, const std::function<void()>& free,
              const std::function<SaveBytes()>& fresh) {
    ++tally.trials;
    fill();
    // The answer is dropped: asking clears a report left from before, so that the next call speaks
    // of this save alone.
    plan.told();
    plan.save();
    const bool told = plan.told();
    const SaveBytes written = fresh();
    // foundSave runs the recovery, so the first judgement may change the folder, and the second
    // starts from what it left.
    auto judge = [&](const char* when) {
        const auto found = foundSave(plan.folder);
        const auto parse = [](const std::string& t) { return nlohmann::json::parse(t, nullptr, false); };
        const SaveState oldState{parse(plan.old.settings), parse(plan.old.store)};
        const SaveState newState{parse(written.settings), parse(written.store)};
        if (!found) return tally.failures.push_back(where + ", " + when + ": the save is lost");
        const bool isOld = *found == oldState, isNew = *found == newState;
        if (!isOld && !isNew) return tally.failures.push_back(where + ", " + when + ": a mixture is found");
        if (told && !isOld && std::string(when) == "full")
            tally.failures.push_back(where + ": told it failed, but the new save stands");
        // Once room is freed, a player who was told may still find the new save; silence is
        // accepted only when the new save stands.
        if (!told && !isNew) tally.failures.push_back(where + ", " + when + ": failed without a word");
        if (std::string(when) == "full") isOld ? ++tally.old : ++tally.fresh;
        const Resumed r = resume(plan.folder, plan.seed, Reach::Open);
        if (r.outcome != Outcome::Loaded)
            tally.failures.push_back(where + ", " + when + ": " + outcomeName(r.outcome) + " " + r.why);
    };
    fill();  // still full at the next start
    judge("full");
    free();
    judge("freed");
    tally.told += told;
}

}  // namespace

void fillDisk(const DiskPlan& plan, DiskTally& tally) {
    // The new save as it is written on a disk with room, to know it when it is found.
    writeSave(plan.folder, plan.old);
    plan.save();
    plan.told();
    const SaveBytes fresh = readSave(plan.folder);
    const auto written = [&] { return fresh; };
    for (const std::string name :
         {save::SaveFiles::pendingName, save::SaveFiles::storeName, save::SaveFiles::settingsName}) {
        writeSave(plan.folder, plan.old);
        const auto fill = [&] {
            // The name is captured by value, since the fault outlives this lambda's call and is
            // asked during later writes.
            eng::setWriteFault([name](const fs::path& file) { return file.filename() == name ? ENOSPC : 0; });
        };
        const auto free = [] { eng::setWriteFault(nullptr); };
        oneTrial(plan, tally, "no room for " + name, fill, free, written);
        free();
    }
    // A disk of its own over the folder, one page larger each time, until the save fits.
    const std::size_t page = 4096;
    // Old files of 6000 and 9000 bytes give 15000 / 4096 = 3, plus 1: the first disk has 4 pages.
    const std::size_t from = (plan.old.settings.size() + plan.old.store.size()) / page + 1;
    for (std::size_t pages = from; pages < from + 200; ++pages) {
        const std::string size = "size=" + std::to_string(pages * page);
        // The mount hides the folder's own files until it is detached. Where mounting is refused,
        // the loop ends.
        if (::mount("tmpfs", plan.folder.c_str(), "tmpfs", 0, size.c_str()) != 0) break;
        ++tally.mounts;
        bool fitted = false;
        try {
            writeSave(plan.folder, plan.old);
            // Each file takes whole pages, so the smallest disks may not hold even the old save;
            // those get no trial.
            if (readSave(plan.folder) == plan.old) {
                const auto nothing = [] {};
                oneTrial(plan, tally, "a disk of " + std::to_string(pages) + " pages", nothing, nothing,
                         written);
                fitted =
                    readSave(plan.folder) == fresh && !fs::exists(plan.folder / save::SaveFiles::pendingName);
            }
        } catch (const std::exception& e) {
            // Caught inside the loop so that the unmount below is still reached.
            tally.failures.push_back(std::string("a small disk: ") + e.what());
        }
        ::umount2(plan.folder.c_str(), MNT_DETACH);
        if (fitted) break;
    }
    writeSave(plan.folder, fresh);
}

}  // namespace dm::attack
