/*
 * Checks a wrapper that opens a shared library by name at run time and fills function pointers
 * from it. One test calls a bound function; the other goes through failed loads and expects a
 * std::runtime_error that names what was missing.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Engine/Backends/Sdl/SdlLoadedLibrary.h"

namespace Quillbarrow::Tests {
namespace {

using Engine::SdlLoadedLibrary;

constexpr const char* Image = "libSDL2_image-2.0.so.0";

TEST(SdlLoadedLibrary, BindsAFunctionThatCanBeCalled) {
    const SdlLoadedLibrary library(Image);
    // decltype takes the signature from the header without calling or linking the function.
    decltype(&IMG_Linked_Version) linkedVersion = nullptr;
    library.Bind(linkedVersion, "IMG_Linked_Version");
    ASSERT_NE(linkedVersion, nullptr);
    EXPECT_EQ(linkedVersion()->major, SDL_IMAGE_MAJOR_VERSION);
}

TEST(SdlLoadedLibrary, WhatCannotBeFoundIsNamedInTheError) {
    struct Case {
        const char* what;
        std::function<void()> load;
        // Part of the message: more text may follow it.
        std::string says;
    };
    const Case cases[] = {
        {"missing library", [] { SdlLoadedLibrary library("libquillbarrow-nowhere.so.0"); },
         "cannot load libquillbarrow-nowhere.so.0: "},
        {"missing function",
         [] {
             const SdlLoadedLibrary library(Image);
             void (*function)() = nullptr;
             library.Bind(function, "IMG_NoSuchFunction");
         },
         std::string(Image) + " has no IMG_NoSuchFunction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.load();
            // Reached when nothing was thrown. ADD_FAILURE, unlike FAIL, goes on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
