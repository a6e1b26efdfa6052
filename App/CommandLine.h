#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quillbarrow::App {

struct CommandLine {
    bool headless = false;
    int frames = -1;  // -1: run until the window closes (headless: a default count)
    std::string screenshot;
    std::string dataDir;
    std::string contentDir;
    std::string scene;  // empty: build index 0, else the engine showcase
    bool showHelp = false;
    std::string error;

    static CommandLine Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace Quillbarrow::App
