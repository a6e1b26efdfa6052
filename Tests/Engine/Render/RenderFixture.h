/*
 * Sets up what the render tests share: the constructor puts a render module with a recording
 * backend into the runtime and defines two sprites, and the static helpers put cameras and sprites
 * into a scene. A test then loads a scene, runs frames and reads the recorded draw lists through
 * Backend().
 */
#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Tests/Engine/Render/RecordingBackend.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

// A runtime with a render module drawing into a recorder, and helpers to fill a scene.
class RenderFixture : public RuntimeFixture {
protected:
    RenderFixture() {
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move on the next line, which leaves the unique_ptr null. The pointer
        // does not own the backend and holds only while the module keeps it.
        _backend = backend.get();
        _render = &Rt().EmplaceModule<Engine::RenderModule>(std::move(backend));
        square = _render->Sprites().Define(SquareDefinition("Square"));
        other = _render->Sprites().Define(SquareDefinition("Other"));
    }

    RecordingBackend& Backend() { return *_backend; }
    Engine::RenderModule& Render() { return *_render; }

    static Engine::SpriteDefinition SquareDefinition(const char* name) {
        Engine::SpriteDefinition definition;
        definition.name = name;
        // At the default of 100 pixels per unit this makes the sprite one unit wide and high.
        definition.width = definition.height = 100;
        definition.layers.push_back(Engine::ShapeLayer{});
        return definition;
    }

    static Engine::Camera& AddCamera(Engine::Scene& scene) {
        Engine::GameObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        return object.AddComponent<Engine::Camera>();
    }

    static Engine::SpriteRenderer& AddSprite(Engine::Scene& scene, const Engine::Sprite& sprite,
                                             Engine::Float2 at, const char* name = "Sprite") {
        Engine::GameObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition({at.x, at.y, 0.0f});
        auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        return renderer;
    }

    Engine::Sprite square;
    Engine::Sprite other;

private:
    RecordingBackend* _backend = nullptr;
    Engine::RenderModule* _render = nullptr;
};

}  // namespace Quillbarrow::Tests
