/*
 * Sends each player action to the driver as one text command, records it and checks the game after
 * it. The last entry of `scripts_` collects the commands since the program last started, and
 * `restart` opens a new entry while keeping the folder and seed. `replay` writes those entries out
 * as files, and `replaysExactly` plays them again and compares the final screens. That comparison
 * ends the driver, so no action may follow it.
 */
#include "tools/soak/playthrough.h"

#include <fstream>

#include <fmt/format.h>

#include "tools/soak/checks.h"

namespace dm::soak {
namespace {

/// A name as drive's command line reads it: a line break is written as \n.
std::string escape(const std::string& text) {
    // A raw line break would split one command into two in the script: "Poetown", break, "1985"
    // has to stay on one line.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

tools::DriverOptions options(const std::filesystem::path& data, std::uint64_t seed, const std::string& store,
                             int width, int height) {
    tools::DriverOptions o;
    o.width = width;
    o.height = height;
    o.data = data;
    o.seed = seed;
    o.store = store;
    return o;
}

}  // namespace

Playthrough::Playthrough(std::filesystem::path data, std::uint64_t seed, std::string store, int width,
                         int height, const std::string& settings)
    : data_(std::move(data)), seed_(seed), store_(std::move(store)), width_(width), height_(height) {
    // Whatever the folder held before is deleted.
    std::filesystem::remove_all(data_);
    std::filesystem::create_directories(data_);
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the driver starts.
    if (!settings.empty()) std::ofstream(data_ / "settings.json") << settings;
    driver_ = std::make_unique<tools::Driver>(options(data_, seed_, store_, width_, height_));
}

Playthrough::~Playthrough() = default;

frame::MapScene* Playthrough::scene() {
    return dynamic_cast<frame::MapScene*>(driver_->engine().scenes().current());
}

bool Playthrough::run(const std::string& line) {
    // Recorded and flushed before it runs, so a command that crashes the program is still the last
    // line of the log.
    scripts_.back().push_back(line);
    if (live_.is_open()) live_ << line << std::endl;
    ++tally_.actions;
    nlohmann::json answer;
    try {
        answer = driver_->command(line);
    } catch (const std::exception& e) {
        throw Failure(fmt::format("\"{}\" threw: {}", line, e.what()));
    }
    const bool ok = answer.value("ok", false);
    // A missing item is the player's mistake; any other error is the game's.
    if (!ok) {
        const std::string error = answer.value("error", std::string());
        if (error.rfind("nothing shows", 0) != 0 && error != "no store is waiting")
            throw Failure(fmt::format("\"{}\" answered: {}", line, error));
    }
    // Reached after a missed tap too, since false only reports that nothing was there to act on.
    check();
    return ok;
}

void Playthrough::check() {
    // While scenes are changing, records and popups are not compared; the search for something to
    // tap still runs.
    if (frame::MapScene* s = scene(); s && !driver_->engine().scenes().changing()) {
        std::string wrong = checkRecords(s->game());
        if (wrong.empty()) wrong = checkPopups(*s);
        if (!wrong.empty()) throw Failure(wrong);
    }
    if (const std::string wrong = checkWayOn(driver_->engine()); !wrong.empty()) throw Failure(wrong);
    if (afterEach) afterEach();
}

bool Playthrough::tap(const std::string& name) {
    if (!run("tap " + escape(name))) return false;
    ++tally_.taps;
    return true;
}

void Playthrough::tapAt(float x, float y) {
    // The game gets the same rounded text the script keeps, so 12.34 is played as 12.3 both now
    // and in a replay.
    run(fmt::format("tapat {:.1f} {:.1f}", x, y));
    ++tally_.taps;
}

void Playthrough::drag(float x1, float y1, float x2, float y2) {
    run(fmt::format("drag {:.1f} {:.1f} {:.1f} {:.1f}", x1, y1, x2, y2));
}

void Playthrough::type(const std::string& text) {
    run("type " + escape(text));
}

void Playthrough::wait(int ms) {
    run(fmt::format("wait {}", ms));
}

bool Playthrough::store(const std::string& state) {
    return run("store " + state);
}

void Playthrough::logTo(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    live_.open(file);
    // Commands run before the log was opened are written first, so the file holds the whole
    // playthrough.
    for (std::size_t n = 0; n < scripts_.size(); ++n) {
        if (n > 0) live_ << "# the program ends here and starts again on the same folder\n";
        for (const std::string& line : scripts_[n]) live_ << line << '\n';
    }
    live_.flush();
}

void Playthrough::restart() {
    // Destroyed before its successor is built; assigning alone would construct the new driver
    // while the old one still lived.
    driver_.reset();
    if (live_.is_open()) live_ << "# the program ends here and starts again on the same folder" << std::endl;
    scripts_.emplace_back();
    driver_ = std::make_unique<tools::Driver>(options(data_, seed_, store_, width_, height_));
    check();
}

bool Playthrough::replaysExactly() {
    // The screen has to be read before the driver goes.
    const nlohmann::json here = driver_->command("look");
    driver_.reset();  // one engine at a time; the playthrough ends here
    const std::filesystem::path folder = data_.string() + "-replay";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    nlohmann::json there;
    for (const auto& script : scripts_) {
        tools::Driver again(options(folder, seed_, store_, width_, height_));
        for (const std::string& line : script) again.command(line);
        // Overwritten by each script, so only the screen after the last one is compared.
        there = again.command("look");
    }
    std::error_code ec;
    // With an error code, a failed cleanup does not throw and the result still gets returned.
    std::filesystem::remove_all(folder, ec);
    return here == there;
}

std::string Playthrough::replay(const std::filesystem::path& folder) const {
    // A folder of its own for each seed, emptied first, so no script of an older run is left among them.
    const std::filesystem::path dir = folder / fmt::format("seed-{}", seed_);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string how =
        fmt::format("seed {}: run each script in turn on one empty documents folder DIR:\n", seed_);
    // Two restarts on seed 7 give seed-7/1.drive to 3.drive and three printed commands; a third
    // restart makes four scripts, printed as one loop.
    for (std::size_t n = 0; n < scripts_.size(); ++n) {
        std::ofstream out(dir / fmt::format("{}.drive", n + 1));
        for (const std::string& line : scripts_[n]) out << line << '\n';
    }
    const std::string drive = fmt::format("build/drive --data DIR --seed {} --store {} --size {}x{}", seed_,
                                          store_, width_, height_);
    // A monkey that quits often leaves thousands of scripts: one loop then says it all.
    if (scripts_.size() > 3)
        return how + fmt::format("  for n in $(seq 1 {}); do {} < {}/$n.drive; done\n", scripts_.size(),
                                 drive, dir.string());
    for (std::size_t n = 0; n < scripts_.size(); ++n)
        how += fmt::format("  {} < {}\n", drive, (dir / fmt::format("{}.drive", n + 1)).string());
    return how;
}

}  // namespace dm::soak
