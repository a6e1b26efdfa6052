/*
 * Hands each message to the captures that are installed and, unless the newest of them asks for
 * silence, prints it to standard error. Captures add themselves to one shared list when
 * constructed and take themselves out when destroyed, so Write needs no setup. The list keeps
 * construction order, which is how Write knows the innermost capture.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Quillbarrow::Engine {

namespace {
// A function-local static is built on first use, so logging from another file's static
// initialisation finds a ready list.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& captures = Captures();
    for (LogCapture* capture : captures) {
        capture->_lines.push_back({level, std::string(message)});
    }
    // Only the last capture decides: a non-silencing one inside a silencing one prints again,
    // though both record the line.
    if (captures.empty() || !captures.back()->_silenceConsole) {
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()),
                     LevelName(level).data(), static_cast<int>(message.size()), message.data());
    }
}

// The limit covers the quoted text, not the note: 130 characters cut to 120 end with "... (130
// characters)".
std::string Log::Excerpt(std::string_view text, std::size_t maxLength) {
    std::string excerpt(text.substr(0, maxLength));
    if (text.size() > maxLength) {
        excerpt.append("... (").append(std::to_string(text.size())).append(" characters)");
    }
    return excerpt;
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

LogCapture::LogCapture(bool silenceConsole) : _silenceConsole(silenceConsole) {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& captures = Captures();
    // Erases by address, so captures may end in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(
        _lines.begin(), _lines.end(), [&](const LogLine& line) { return line.level == level; }));
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(_lines.size());
    for (const auto& line : _lines) {
        messages.push_back(line.message);
    }
    return messages;
}

}  // namespace Quillbarrow::Engine
