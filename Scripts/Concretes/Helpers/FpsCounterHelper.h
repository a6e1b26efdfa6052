#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"

namespace Quillbarrow::Helpers {

// The frame-time overlay: one dark blue label at the top-left corner, kept across scene loads.
// The services it keeps are the runtime's, which outlive the scene that injected them.
class FpsCounterHelper : public Engine::Component, public Engine::IInjectable {
public:
    void Constructor(Engine::Time& time, Engine::Screen& screen, Engine::SceneManager& scenes);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &FpsCounterHelper::Constructor);
    }

    [[nodiscard]] static FpsCounterHelper* Instance() { return _instance.Get(); }
    // "16.7 ms (60 fps)".
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] float DeltaTime() const { return _deltaTime; }

protected:
    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    static inline Engine::Ref<FpsCounterHelper> _instance;
    Engine::Time* _time = nullptr;
    Engine::Screen* _screen = nullptr;
    Engine::SceneManager* _scenes = nullptr;
    float _deltaTime = 0.0f;
};

}  // namespace Quillbarrow::Helpers
