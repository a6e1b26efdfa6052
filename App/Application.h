#pragma once

namespace Quillbarrow::App {

class Application {
public:
    static int Main(int argc, char** argv);
};

}  // namespace Quillbarrow::App
