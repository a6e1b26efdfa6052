#pragma once

#include <string_view>

#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Quillbarrow::App {

// A scene of the engine's own drawing: sprites with tint, flip and every material effect,
// particles, and a canvas with filled images, a button, a half-alpha canvas group and wrapped
// text. The first scene when the game registers none.
class EngineShowcase {
public:
    static constexpr std::string_view SceneName = "EngineShowcase";

    static void Register(Engine::SceneManager& scenes);
    static void Build(Engine::Scene& scene);
};

}  // namespace Quillbarrow::App
