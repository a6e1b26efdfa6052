/*
 * Runs a camera, a sprite and a UI text through the headless renderer and checks the record it
 * keeps: running frame totals, and the sprites and texts of the last frame.
 */
#include <gtest/gtest.h>

#include "Engine/Backends/Headless/HeadlessRenderer.h"
#include "Tests/Engine/Backends/SdlRenderTestsScene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

TEST(HeadlessRenderer, RecordsWhatTheLastFrameDrew) {
    auto backend = std::make_unique<HeadlessRenderer>();
    HeadlessRenderer* recorder = backend.get();
    SdlTestRuntime test(std::move(backend));
    Text* text = nullptr;
    test.Load([&](Scene& scene) {
        SdlTestRuntime::AddCamera(scene);
        test.AddSprite(scene, {0, 0}, Color::White());
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& label = canvas.CreateChild("Label");
        label.AddComponent<RectTransform>();
        text = &label.AddComponent<Text>();
        text->SetText("Wave 1 Start");
    });
    test.runtime.RunFrames(2);
    // Load runs a frame of its own, so 1 + 2 = 3.
    EXPECT_EQ(recorder->FramesDrawn(), 3);
    EXPECT_EQ(recorder->FramesPresented(), 3);
    EXPECT_EQ(recorder->SpritesOf(test.square.Id()).size(), 1u);
    ASSERT_NE(recorder->FindText("Wave 1"), nullptr);
    EXPECT_EQ(recorder->Texts().size(), 1u);
    // An inactive object must drop out of the next frame's record, though its component still
    // exists.
    text->Owner().SetActive(false);
    test.runtime.RunFrame();
    EXPECT_EQ(recorder->FindText("Wave 1"), nullptr);
}

}  // namespace
}  // namespace Quillbarrow::Tests
