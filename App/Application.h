#pragma once

#include "App/CommandLine.h"

namespace Quillbarrow::App {

// The program: reads the command line, makes the runtime with its backend and modules, picks
// the first scene and runs the frame loop.
class Application {
public:
    static int Main(int argc, char** argv);

private:
    static int Run(const CommandLine& line);
};

}  // namespace Quillbarrow::App
