/*
 * Writes a material file with good and bad parameters into a temporary content folder, then
 * resolves it by name while a render module exists. Good values must arrive, bad ones must be
 * dropped with a warning that names the file and field, and an unknown name must yield a material
 * without parameters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MaterialEffects.h"
#include "Engine/Render/RenderModule.h"
#include "Tests/Engine/Render/RecordingBackend.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// A material file's name is its path below Content/Materials/; its parameters are read with file
// and field in every message, and a name no file gives resolves to the plain material.
TEST(Material, TheRenderModuleServesMaterialFilesByNameAndUnknownNamesAsThePlainMaterial) {
    LogCapture log;
    TempDirectory content;
    std::filesystem::create_directories(content.Path() / "Materials" / "Fx");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the runtime is given the folder.
    std::ofstream(content.Path() / "Materials" / "Fx" / "Glow.json")
        << R"({"parameters": {"_GradBlend": 0.5, "_HitEffectBlend": 1, "_Shine": 1,
                              "_OutlineAlpha": 2, "_OverlayBlend": "half"}})";
    Runtime runtime(std::make_unique<FakeClock>(), content.Path());
    ContentRegistry& names = runtime.GetResources().Names();
    const auto asset = ContentReader::Parse(R"({"a": "Fx/Glow", "b": "Fx/Gone"})", "A.json");
    {
        // Material names resolve only while this module lives. The inner block ends its life, and
        // the lookup after it must find nothing.
        RenderModule render(std::make_unique<RecordingBackend>());
        const Material glow = names.Resolve<Material>(asset, "a");
        EXPECT_EQ(glow.Name(), "Fx/Glow");
        EXPECT_FLOAT_EQ(glow.Parameters().GetFloat(MaterialEffects::GradBlend), 0.5f);
        EXPECT_FLOAT_EQ(glow.Parameters().GetFloat(MaterialEffects::HitEffectBlend), 1.0f);
        // One for each way to fail: a name that isn't a parameter, a number above 1, and text in
        // place of a number. The 1 given to _HitEffectBlend shows that the upper limit itself is
        // accepted.
        for (const char* left : {"_Shine", "_OutlineAlpha", "_OverlayBlend"}) {
            EXPECT_FALSE(glow.Parameters().HasFloat(left)) << left;
        }
        EXPECT_TRUE(names.Resolve<Material>(asset, "b").Parameters().IsEmpty());
    }
    EXPECT_FALSE(names.Find<Material>("Fx/Glow").has_value()) << "served only while drawn";
    const char* expected[] = {
        "Materials/Fx/Glow.json: parameters: no material parameter \"_Shine\"; it is left out.",
        "Materials/Fx/Glow.json: parameters._OutlineAlpha: expected a number from 0 to 1; it is "
        "left out.",
        "Materials/Fx/Glow.json: parameters._OverlayBlend: expected a number from 0 to 1; it is "
        "left out.",
        "A.json: b: no material named \"Fx/Gone\"; using the placeholder.",
    };
    for (const char* line : expected) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    }
    // The exact count rules out further warnings, such as a repeated one or one about the two good
    // values.
    EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(std::size(expected)))
        << ::testing::PrintToString(log.Messages());
}

}  // namespace
}  // namespace Quillbarrow::Tests
