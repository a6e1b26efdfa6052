/*
 * Sets up a runtime with the render and UI modules on a given backend, a ready square sprite and a
 * pixel reader for the render tests. Load registers a scene, loads it and runs a frame, so the
 * scene is built and drawn when it returns. The build callback calls AddCamera and AddSprite as it
 * needs them, and references it takes can be used after Load.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "Engine/Core/FakeClock.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiModule.h"

namespace Quillbarrow::Tests {

// A runtime on the fake clock that draws through the given backend.
struct SdlTestRuntime {
    explicit SdlTestRuntime(std::unique_ptr<Engine::IRenderBackend> backend)
        : runtime(std::make_unique<Engine::FakeClock>()) {
        render = &runtime.EmplaceModule<Engine::RenderModule>(std::move(backend));
        runtime.EmplaceModule<Engine::UiModule>();
        square = render->Sprites().Define(SquareDefinition());
    }

    static Engine::SpriteDefinition SquareDefinition() {
        Engine::SpriteDefinition definition;
        definition.name = "Square";
        definition.width = definition.height = 100;
        definition.layers.push_back(Engine::ShapeLayer{});
        return definition;
    }

    void Load(std::function<void(Engine::Scene&)> build) {
        runtime.Scenes().Register({"Test", -1, std::move(build)});
        runtime.Scenes().LoadSceneAsync("Test");
        // The load is completed by running a frame, and this frame counts: a backend's frame total
        // stands at 1 afterwards.
        runtime.RunFrame();
    }

    static Engine::Camera& AddCamera(Engine::Scene& scene) {
        Engine::GameObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetBackgroundColor(Engine::Color::Black());
        return camera;
    }

    Engine::SpriteRenderer& AddSprite(Engine::Scene& scene, Engine::Float2 at,
                                      Engine::Color color) const {
        Engine::GameObject& object = scene.CreateObject("Sprite");
        object.GetTransform().SetPosition({at.x, at.y, 0});
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(square);
        // 0.5 units, or 48 pixels at the tests' 96 a unit, against the 100 pixels of the
        // definition; the tests' edge offsets of 24 and 25 come from it.
        renderer.SetSize({0.5f, 0.5f});
        renderer.SetColor(color);
        return renderer;
    }

    Engine::Runtime runtime;
    Engine::RenderModule* render = nullptr;
    Engine::Sprite square;
};

// One pixel of an ARGB surface as bytes.
inline SDL_Color PixelAt(SDL_Surface& surface, int x, int y) {
    // pitch is the row length in bytes and may exceed w * 4, so the row is found in bytes and then
    // indexed in 4-byte pixels. x and y must lie on the surface.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color color;
    SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

}  // namespace Quillbarrow::Tests
