#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Tutorials {

// Draws a tutorial's world finger on an overlay canvas above the UI, so that it shows over the
// shop's buttons as well as over the board: every frame the image takes the finger's sprite,
// its screen point through the main camera and its size in pixels. It lets clicks through.
class FingerOverlay final : public Engine::Component {
public:
    FingerOverlay(Engine::GameObject& finger, Engine::SpriteRenderer& fingerRenderer,
                  Engine::Image& image)
        : _finger(&finger), _fingerRenderer(&fingerRenderer), _image(&image) {}

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::GameObject> _finger;
    Engine::Ref<Engine::SpriteRenderer> _fingerRenderer;
    Engine::Ref<Engine::Image> _image;
};

}  // namespace Quillbarrow::Tutorials
