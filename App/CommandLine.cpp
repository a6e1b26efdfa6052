/*
 * Reads the program's options into a CommandLine in one pass from left to right. Parse stops at
 * the first problem and leaves its message in error, so fields set before that point keep their
 * values and later arguments go unread. A repeated option overwrites the earlier value. Callers
 * must test error before they use the other fields.
 */
#include "App/CommandLine.h"

#include <charconv>
#include <limits>

namespace Quillbarrow::App {

namespace {

// The error for a frame count, or empty when the text is one.
std::string ParseFrames(const std::string& text, int& frames) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, frames);
    // On overflow from_chars still moves ptr past the digits, so ptr == end tells a number that is
    // too large from one with trailing text. Empty text gives invalid_argument instead, so front()
    // is not reached.
    if (ec == std::errc::result_out_of_range && ptr == end && text.front() != '-') {
        return "--frames " + text + " is too large: at most " +
               std::to_string(std::numeric_limits<int>::max());
    }
    // 12x leaves ptr at the x, and -5 parses but is below zero; both end here.
    if (ec != std::errc() || ptr != end || frames < 0) {
        return "--frames takes a whole number of frames, not " + text;
    }
    return {};
}

// A single dash is not enough: -5 counts as a value, so --frames -5 gets the message about whole
// numbers, not the one about a missing value.
bool IsOption(const std::string& arg) {
    return arg.rfind("--", 0) == 0 || arg == "-h";
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option's value; the next option is never taken for one.
        auto next = [&](std::string& into) {
            if (i + 1 >= args.size() || IsOption(args[i + 1])) {
                line.error = arg + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option.
            into = args[++i];
            return true;
        };
        std::string value;
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            if (next(value)) {
                line.error = ParseFrames(value, line.frames);
            }
        } else if (arg == "--screenshot") {
            next(line.screenshot);
        } else if (arg == "--data-dir") {
            next(line.dataDir);
        } else if (arg == "--content-dir") {
            next(line.contentDir);
        } else if (arg == "--scene") {
            // An empty argument passes next(), but an empty scene means the default, so it is
            // refused here.
            if (next(line.scene) && line.scene.empty()) {
                line.error = "--scene needs a scene name";
            }
        } else if (arg == "--help" || arg == "-h") {
            line.showHelp = true;
        } else {
            line.error = "unknown option " + arg;
        }
        if (!line.error.empty()) {
            break;
        }
    }
    return line;
}

std::string CommandLine::Usage() {
    return "usage: quillbarrow [--headless] [--frames N] [--screenshot FILE.png] [--scene NAME]\n"
           "                   [--data-dir DIR] [--content-dir DIR]\n"
           "  --headless         draw offscreen on a fake clock, no display needed\n"
           "  --frames N         run N frames, then exit (headless default: 60)\n"
           "  --screenshot FILE  save the last frame as PNG\n"
           "  --scene NAME       the first scene (default: build index 0, else the showcase)\n"
           "  --data-dir DIR     keep the saved file (prefs.json) in DIR (default:\n"
           "                     $XDG_DATA_HOME/quillbarrow, else ~/.local/share/quillbarrow)\n"
           "  --content-dir DIR  read the game's content from DIR (default: the Content\n"
           "                     folder nearest the game, or $QB_CONTENT_DIR)\n"
           "  QB_FONT_FILE       environment setting: the .ttf font to draw text with\n";
}

}  // namespace Quillbarrow::App
