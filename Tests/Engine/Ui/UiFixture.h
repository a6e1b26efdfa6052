#pragma once

#include <memory>

#include "Engine/Render/RenderModule.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/ScriptedPointerSource.h"
#include "Engine/Ui/UiModule.h"
#include "Tests/Engine/Render/RecordingBackend.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

// A runtime with rendering into a recorder, tweens, and the UI module fed by a scripted pointer.
class UiFixture : public RuntimeFixture {
protected:
    UiFixture() : pointer(std::make_shared<Engine::ScriptedPointerSource>()) {
        auto backend = std::make_unique<RecordingBackend>();
        _backend = backend.get();
        Rt().EmplaceModule<Engine::RenderModule>(std::move(backend));
        Rt().EmplaceModule<Engine::TweenManager>();
        _ui = &Rt().EmplaceModule<Engine::UiModule>();
        _ui->SetPointerSource(pointer);
    }

    RecordingBackend& Backend() { return *_backend; }
    Engine::UiModule& Ui() { return *_ui; }

    static Engine::GameObject& AddCanvas(Engine::Scene& scene, int sortingOrder = 0) {
        Engine::GameObject& object = scene.CreateObject("Canvas");
        object.AddComponent<Engine::Canvas>().SetSortingOrder(sortingOrder);
        return object;
    }

    // A child rectangle anchored at one point of its parent.
    static Engine::GameObject& AddRect(Engine::GameObject& parent, const char* name,
                                       Engine::Float2 position, Engine::Float2 size,
                                       Engine::Float2 anchor = {0.5f, 0.5f}) {
        Engine::GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object;
    }

    // Press and release at a screen point within one frame.
    void TapAt(Engine::Float2 point) {
        pointer->Tap(point);
        Frames(1);
    }

    std::shared_ptr<Engine::ScriptedPointerSource> pointer;

private:
    RecordingBackend* _backend = nullptr;
    Engine::UiModule* _ui = nullptr;
};

}  // namespace Quillbarrow::Tests
