// The game's three font names, each mapped to an installed face with a size factor and a line height.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdl {

struct FaceChoice {
    std::string name;     // the game's font name
    std::string family;   // the installed face, as fontconfig knows it
    std::string style;    // "Regular", "Bold"
    std::string package;  // the Debian package that installs it, for the error line
    float sizeFactor;     // the face's em in units of the game's font size
    float lineHeight;     // distance between baselines, in units of the game's font size
};

/// The table that a designer tunes: one row per font name.
const std::vector<FaceChoice>& fontTable();

struct InstalledFace {
    FaceChoice choice;
    std::filesystem::path file;
    int index = 0;  // the face within a collection file
};

/// The installed face with exactly that family and style, or nothing.
std::optional<InstalledFace> findFace(const FaceChoice& choice);

/// Every face of the table, looked up once. Throws std::runtime_error with one line naming the
/// first face that is not installed.
const std::vector<InstalledFace>& installedFaces();

}  // namespace eng::sdl
