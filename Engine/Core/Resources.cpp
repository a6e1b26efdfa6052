/*
 * Maps relative content paths to files under the root and reads their text, giving an empty
 * optional for a refused path or a file that does not open. ReadText goes through Resolve, so both
 * keep the same path rules.
 */
#include "Engine/Core/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Quillbarrow::Engine {

Resources::Resources(std::filesystem::path contentRoot) : _root(std::move(contentRoot)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view relativePath) const {
    const std::filesystem::path relative(relativePath);
    if (relativePath.empty() || relative.is_absolute() || relative.has_root_name()) {
        return std::nullopt;
    }
    // Compares whole parts: "a/../b" is refused, "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return _root / relative;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath) const {
    const auto file = Resolve(relativePath);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path Resources::DefaultContentRoot() {
    if (const char* fromEnvironment = std::getenv("QB_CONTENT_DIR");
        fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // From /app/build/bin this tries Content there, then in /app/build and /app, and stops
        // before the filesystem root. If the link cannot be read, the compiled-in folder is used.
        for (auto dir = executable.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "Content", error)) {
                return dir / "Content";
            }
        }
    }
    return QB_SOURCE_CONTENT_DIR;
}

}  // namespace Quillbarrow::Engine
