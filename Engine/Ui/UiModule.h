#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/HierarchyStamp.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/RuntimeModule.h"
#include "Engine/Math/Float2.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Ui/IPointerSource.h"
#include "Engine/Ui/UiGroupState.h"

namespace Quillbarrow::Engine {

class Button;
class Canvas;
class Graphic;
class Scene;

// Lays out, draws and hit-tests the screen-space canvases. Canvases are taken by sorting order,
// then hierarchy order; inside one, later objects in the hierarchy lie on top. At the input
// stage it reads the pointer: a press and a release over the same button click it. Add it after
// the render module and after the module that feeds its pointer source.
class UiModule final : public RuntimeModule {
public:
    UiModule();
    ~UiModule() override;
    UiModule(const UiModule&) = delete;
    UiModule& operator=(const UiModule&) = delete;

    [[nodiscard]] static UiModule* Find();

    void SetPointerSource(std::shared_ptr<IPointerSource> source) { _pointer = std::move(source); }

    // Raycast targets under the point, top-most first. Graphics under a canvas group that does
    // not block raycasts are passed through.
    [[nodiscard]] std::vector<Graphic*> RaycastAll(Float2 screenPoint);
    // The button that would take a click at the point: the nearest enabled button at or above
    // the top-most hit. It may not be interactable.
    [[nodiscard]] Button* ButtonAt(Float2 screenPoint);

    [[nodiscard]] FrameStages Stages() const override { return {FrameStage::Input}; }
    void Tick(FrameStage stage) override;

private:
    template <class Visit>
    void Walk(Visit&& visit);
    template <class Visit>
    void WalkObject(GameObject& object, UiGroupState above, Visit& visit);
    // The enabled canvases of the open scenes in hierarchy order, gathered again only when a
    // canvas was enabled or disabled, an object moved or the active scene changed.
    const std::vector<Ref<Canvas>>& EnabledCanvases();
    void CollectCanvases(Scene* scene);
    void HandlePointer();
    void DrawPass(DrawList& list);
    void RegisterPass();

    std::shared_ptr<IPointerSource> _pointer;
    Ref<Button> _pressed;
    RenderModule::UiPass _pass;
    bool _registered = false;
    std::vector<Ref<Canvas>> _enabledCanvases;
    std::optional<HierarchyStamp> _canvasStamp;  // of _enabledCanvases, none before the first
};

}  // namespace Quillbarrow::Engine
