/*
 * Turns a fixed table of font names into installed font files by asking fontconfig. Each row is
 * looked up by family and style, and the answer counts only if its own names match the request.
 * The first row without such a face ends the walk with an exception; otherwise the finished list
 * is kept and handed out by reference.
 */
#include "engine/sdl/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace eng::sdl {
namespace {

// Ignores ASCII case. Both ends are passed to std::equal, so lengths must agree too: "Roboto" does
// not match "Roboto Condensed". The casts keep tolower defined for bytes above 127.
bool sameName(const std::string& a, const char* b) {
    const std::string other = b;
    return std::equal(a.begin(), a.end(), other.begin(), other.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// Whether one of a pattern's values for `object` (a face has several names) is `wanted`.
bool hasValue(FcPattern* pattern, const char* object, const std::string& wanted) {
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
        if (sameName(wanted, reinterpret_cast<const char*>(value))) return true;
    return false;
}

}  // namespace

// Row order matters: the renderer draws an unknown font name in the first row's face. At font size
// 20, "RPGSystem" gets an em of 20 * 0.85 = 17 and a line height of 20.
const std::vector<FaceChoice>& fontTable() {
    static const std::vector<FaceChoice> table{
        {"VolterGoldfish", "Roboto Condensed", "Regular", "fonts-roboto-unhinted", 1.0f, 1.2f},
        {"RPGSystem", "League Spartan", "Bold", "fonts-league-spartan", 0.85f, 1.0f},
        {"MRSKAE", "Roboto Condensed", "Bold", "fonts-roboto-unhinted", 1.0f, 1.2f},
    };
    return table;
}

std::optional<InstalledFace> findFace(const FaceChoice& choice) {
    // A configuration of our own, freed after the look-up, leaves nothing of fontconfig's behind.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(choice.family.c_str()));
    FcPatternAddString(wanted, FC_STYLE, reinterpret_cast<const FcChar8*>(choice.style.c_str()));
    // FcFontMatch needs both substitutions done first. They can add other families to the request,
    // one more reason to check the names of what comes back.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!match) {
        FcConfigDestroy(config);
        return std::nullopt;
    }

    // fontconfig always offers its closest face; only the face itself will do.
    std::optional<InstalledFace> found;
    FcChar8* file = nullptr;
    int index = 0;
    if (hasValue(match, FC_FAMILY, choice.family) && hasValue(match, FC_STYLE, choice.style) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // A pattern without an index leaves 0, the first face in the file.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The path is copied here because `file` points into `match`, which is destroyed next.
        found = InstalledFace{choice, reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    return found;
}

const std::vector<InstalledFace>& installedFaces() {
    // If the look-up throws, the static stays uninitialised and the next call searches again.
    static const std::vector<InstalledFace> faces = [] {
        std::vector<InstalledFace> out;
        for (const FaceChoice& choice : fontTable()) {
            std::optional<InstalledFace> face = findFace(choice);
            if (!face)
                throw std::runtime_error("The font " + choice.family + " " + choice.style + " (for \"" +
                                         choice.name + "\") is not installed; it comes with the package " +
                                         choice.package + ".");
            out.push_back(std::move(*face));
        }
        return out;
    }();
    return faces;
}

}  // namespace eng::sdl
