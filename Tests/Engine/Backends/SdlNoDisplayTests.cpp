/*
 * Checks SdlWindow::IsInvisibleFallback against a table of drivers: dummy and offscreen count as
 * no display unless that same driver was requested, in upper or lower case.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Sdl/SdlWindow.h"

namespace Quillbarrow::Tests {
namespace {

TEST(SdlNoDisplayTest, OnlyAnInvisibleDriverNobodyAskedForMeansNoDisplay) {
    struct Case {
        const char* driver;
        const char* requested;
        bool noDisplay;
    };
    // Getting dummy after asking for x11 still counts as no display.
    const Case cases[] = {
        {"offscreen", "", true},
        {"dummy", "", true},
        {"dummy", "x11", true},
        {"dummy", "dummy", false},
        {"offscreen", "OFFSCREEN", false},
        {"x11", "", false},
        {"wayland", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::SdlWindow::IsInvisibleFallback(c.driver, c.requested), c.noDisplay)
            << c.driver << " asked for \"" << c.requested << "\"";
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
