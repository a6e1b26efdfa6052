/*
 * Runs the application's entry point inside the test process and checks what a user at a shell
 * would see: the exit code, standard output and standard error. RunApp turns a list of arguments
 * into an argv, captures both streams around the call and returns the three results as an Outcome
 * for the tests to inspect. Runs that are meant to reach the game are given a temporary data
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "App/Application.h"
#include "Engine/Backends/Sdl/SdlSurface.h"
#include "Tests/Support/ScopedEnv.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the program's main in this process, with its output captured.
Outcome RunApp(std::vector<std::string> args) {
    // Argument zero is the program name, so the tests list only what follows it. It has to go in
    // before the pointers below are taken, because inserting moves the strings.
    args.insert(args.begin(), "quillbarrow");
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Outcome outcome;
    outcome.code = App::Application::Main(static_cast<int>(argv.size()), argv.data());
    outcome.out = ::testing::internal::GetCapturedStdout();
    outcome.err = ::testing::internal::GetCapturedStderr();
    return outcome;
}

TEST(CommandLineTest, BadInputIsAnErrorWithANonZeroExit) {
    TempDirectory data;
    const std::string dir = data.Path().string();
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string says;
    };
    // Code 2 goes with an option, value or scene name that cannot be used, and code 1 with a
    // screenshot path that cannot be written. The first two rows swap the same options to show
    // that --help hides a bad option on neither side of it. An option that follows --scene or
    // --content-dir is not taken as its value.
    const std::vector<Case> cases = {
        {{"--help", "--bogus"}, 2, "unknown option --bogus"},
        {{"--bogus", "--help"}, 2, "unknown option --bogus"},
        {{"--scene", "--data-dir", dir}, 2, "--scene needs a value"},
        {{"--content-dir", "--headless", "--frames", "1", "--data-dir", dir},
         2,
         "--content-dir needs a value"},
        {{"--frames"}, 2, "--frames needs a value"},
        {{"--frames", "99999999999"}, 2, "--frames 99999999999 is too large: at most 2147483647"},
        {{"--frames", "-3"}, 2, "--frames takes a whole number of frames, not -3"},
        {{"--frames", "2x"}, 2, "--frames takes a whole number of frames, not 2x"},
        {{"--headless", "--data-dir", dir, "--scene", "Nowhere"}, 2, "no scene named \"Nowhere\""},
        {{"--headless", "--data-dir", dir, "--frames", "1", "--screenshot", "/dev/full"},
         1,
         "cannot write /dev/full: not a regular file"},
        {{"--headless", "--data-dir", dir, "--frames", "1", "--screenshot", dir + "/no/shot.png"},
         1,
         "cannot write " + dir + "/no/shot.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome outcome = RunApp(c.args);
        EXPECT_EQ(outcome.code, c.code);
        // The text is searched for, not compared whole, so other messages may share standard error
        // with it.
        EXPECT_NE(outcome.err.find("quillbarrow: " + c.says), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find("Saved screenshot"), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CommandLineTest, HelpAloneShowsTheUsageAndSucceeds) {
    const Outcome outcome = RunApp({"--help"});
    EXPECT_EQ(outcome.code, 0);
    // Searching backwards from position 0 can match only at the very start, so the output has to
    // begin with the usage text.
    EXPECT_EQ(outcome.out.rfind("usage: quillbarrow", 0), 0u) << outcome.out;
    EXPECT_EQ(outcome.err, "");
    // Every option the parser takes has its own line of explanation.
    for (const char* option :
         {"--headless", "--frames", "--screenshot", "--scene", "--data-dir", "--content-dir"}) {
        // The newline and two spaces in front tie the option to the start of its own line, so a
        // mention inside the usage line does not count.
        EXPECT_NE(outcome.out.find(std::string("\n  ") + option + " "), std::string::npos)
            << option;
    }
}

TEST(CommandLineTest, AHeadlessRunSavesItsLastFrameWhole) {
    TempDirectory data;
    const fs::path shot = data.Path() / "shot.png";
    const Outcome outcome = RunApp({"--headless", "--data-dir", data.Path().string(), "--frames",
                                    "2", "--screenshot", shot.string()});
    EXPECT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_NE(outcome.err.find("Saved screenshot " + shot.string()), std::string::npos);
    // Reading the file back proves that a complete image was written, where the message alone
    // would show only that success was reported.
    const Engine::SdlSurfacePtr image = Engine::SdlSurface::LoadArgb(shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 540);
    EXPECT_EQ(image->h, 960);
}

// Where SDL finds no display it falls back to a driver that shows nothing; the windowed game
// must not run there unseen for ever.
TEST(CommandLineTest, WithNoDisplayTheWindowSaysHowToRunHeadless) {
    // With a graphics device present, SDL may drive the console directly and find a display even
    // though the variables below are cleared.
    if (fs::exists("/dev/dri")) {
        GTEST_SKIP() << "a console display may be present";
    }
    TempDirectory data;
    const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    const ScopedEnv x11("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    const Outcome outcome = RunApp({"--data-dir", data.Path().string(), "--frames", "1"});
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.err.find("quillbarrow: no display was found"), std::string::npos)
        << outcome.err;
    EXPECT_NE(outcome.err.find("quillbarrow --headless"), std::string::npos) << outcome.err;
}

}  // namespace
}  // namespace Quillbarrow::Tests
