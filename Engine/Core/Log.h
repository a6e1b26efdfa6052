#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillbarrow::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
};

// The engine's debug log: plain messages at three levels. Lines go to every installed capture
// and, unless a capture silences it, to standard error.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    [[nodiscard]] static std::string_view LevelName(LogLevel level);
    // Outside text quoted in a message, cut to maxLength characters with its full length noted,
    // so that no input can flood the log.
    [[nodiscard]] static std::string Excerpt(std::string_view text, std::size_t maxLength = 120);
};

// Records every line written while it lives. Captures nest; the innermost silences the console
// when asked to.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogLine>& Lines() const { return _lines; }
    [[nodiscard]] bool Contains(LogLevel level, std::string_view text) const;
    [[nodiscard]] bool Contains(std::string_view text) const;
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] std::vector<std::string> Messages() const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
    bool _silenceConsole;
};

}  // namespace Quillbarrow::Engine
