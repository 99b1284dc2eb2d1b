/*
 * Lays text out by plain arithmetic, so that a test can work out line breaks by hand: a character
 * is half the font size wide, whatever it is.
 */
#include "tests/support/fake_engine.h"

#include <sstream>

namespace testing_support {

eng::TextLayout FakeRenderer::layout(const eng::Font& font, const std::string& text, float wrapWidth) {
    eng::TextLayout out;
    out.lineHeight = font.size * 1.2f;
    const float charWidth = font.size * 0.5f;
    std::string para;
    std::istringstream in(text);
    while (std::getline(in, para)) {
        if (wrapWidth <= 0) {
            out.lines.push_back(para);
            continue;
        }
        std::string line, word;
        std::istringstream words(para);
        while (words >> word) {
            const std::string tryLine = line.empty() ? word : line + " " + word;
            // At size 20 and width 50, "ab cd" fits and "ab cde" breaks. A single word too long
            // stays whole.
            if (!line.empty() && static_cast<float>(tryLine.size()) * charWidth > wrapWidth) {
                out.lines.push_back(line);
                line = word;
            } else {
                line = tryLine;
            }
        }
        out.lines.push_back(line);
    }
    // getline gives no empty line after a closing newline.
    if (!text.empty() && text.back() == '\n') out.lines.push_back("");
    for (const auto& l : out.lines) out.width = std::max(out.width, static_cast<float>(l.size()) * charWidth);
    return out;
}

}  // namespace testing_support
