#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Quillbarrow::Helpers {

// The frame-time overlay: one dark blue label at the top-left corner, kept across scene loads.
class FpsCounterHelper : public Engine::Component {
public:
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
    float _deltaTime = 0.0f;
};

}  // namespace Quillbarrow::Helpers
