/*
 * Walks the canvases back to front for both drawing and hit testing, so the two share one order,
 * one set of group rules and a layout refreshed during the walk. Each tick retries the pass
 * registration and then handles the pointer, which may walk the tree to find a button. Drawing
 * happens when the render module runs the registered pass. The list of enabled canvases is cached
 * between walks and rebuilt when its stamp changes.
 */
#include "Engine/Ui/UiModule.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/RenderModule.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RectTransform.h"

namespace Quillbarrow::Engine {

namespace {
bool HasCanvasAbove(const GameObject& object) {
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        if (parent->GetComponent<Canvas>()) {
            return true;
        }
    }
    return false;
}
}  // namespace

UiModule::UiModule() {
    RegisterPass();
}

UiModule::~UiModule() = default;

UiModule* UiModule::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<UiModule>() : nullptr;
}

void UiModule::RegisterPass() {
    // The render module may not exist yet at construction, so Tick tries again; the flag keeps the
    // pass from being added twice.
    if (RenderModule* render = RenderModule::Find(); render && !_registered) {
        _pass = render->AddUiPass([this](DrawList& list) { DrawPass(list); });
        _registered = true;
    }
}

void UiModule::Tick(FrameStage) {
    RegisterPass();
    HandlePointer();
}

void UiModule::CollectCanvases(Scene* scene) {
    if (!scene) {
        return;
    }
    for (Canvas* canvas : scene->FindAll<Canvas>(false)) {
        if (canvas->IsActiveAndEnabled()) {
            _enabledCanvases.emplace_back(canvas);
        }
    }
}

const std::vector<Ref<Canvas>>& UiModule::EnabledCanvases() {
    SceneManager& scenes = Runtime::Current().Scenes();
    Scene* active = scenes.ActiveScene();
    // The stamp combines the canvas enable counter with the active scene's state; while it is
    // equal, the cached list is reused.
    const HierarchyStamp now = HierarchyStamp::Now(Canvas::EnableChanges(), active);
    if (_canvasStamp != now) {
        _enabledCanvases.clear();
        CollectCanvases(active);
        CollectCanvases(&scenes.PersistentScene());
        _canvasStamp = now;
    }
    return _enabledCanvases;
}

template <class Visit>
void UiModule::Walk(Visit&& visit) {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& enabled : EnabledCanvases()) {
        Canvas* canvas = enabled.Get();
        // The cached list can hold canvases that have since gone or await destruction, so each is
        // checked again. A canvas below another is left to the outer one's walk, so its graphics
        // are not visited twice.
        if (canvas && canvas->IsActiveAndEnabled() && !canvas->IsDestroyPending() &&
            !HasCanvasAbove(canvas->Owner())) {
            canvases.push_back(canvas);
        }
    }
    // A stable sort keeps the gathered order among canvases with equal sorting orders.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    const Screen& screen = Runtime::Current().GetScreen();
    for (Canvas* canvas : canvases) {
        // The canvas is fitted before the walk because the children's layout depends on the
        // rectangles above them.
        canvas->FitScreen(screen.Width(), screen.Height());
        WalkObject(canvas->Owner(), UiGroupState{}, visit);
    }
}

template <class Visit>
void UiModule::WalkObject(GameObject& object, UiGroupState above, Visit& visit) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.ActiveSelf() || object.IsDestroyPending()) {
        return;
    }
    const UiGroupState state = above.Under(object);
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // Runs before the children are visited, since their layout reads this rectangle.
        rect->ApplyLayout();
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* graphic = object.ComponentAt(i).As<Graphic>();
        if (graphic && graphic->Enabled() && !graphic->IsDestroyPending()) {
            visit(*graphic, state);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WalkObject(object.Child(i), state, visit);
    }
}

std::vector<Graphic*> UiModule::RaycastAll(Float2 screenPoint) {
    std::vector<Graphic*> hits;
    Walk([&](Graphic& graphic, const UiGroupState& state) {
        if (graphic.RaycastTarget() && state.blocksRaycasts &&
            graphic.Rect().ContainsScreenPoint(screenPoint)) {
            hits.push_back(&graphic);
        }
    });
    // The walk goes from back to front, so reversing puts the top-most hit first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Button* UiModule::ButtonAt(Float2 screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        return nullptr;
    }
    // Only the top-most hit is followed upwards, so a label finds the button it sits in, while a
    // plain panel on top hides the buttons beneath it.
    for (GameObject* object = &hits.front()->Owner(); object; object = object->Parent()) {
        for (Button* button : object->GetComponents<Button>()) {
            if (button->IsActiveAndEnabled()) {
                return button;
            }
        }
    }
    return nullptr;
}

void UiModule::HandlePointer() {
    if (!_pointer) {
        return;
    }
    const PointerState frame = _pointer->ReadPointer();
    // The press is handled before the release so that a tap with both in one frame still clicks. A
    // press over no button stores null, and its release clicks nothing.
    if (frame.pressedThisFrame) {
        _pressed = ButtonAt(frame.position);
    }
    if (frame.releasedThisFrame) {
        Button* pressed = _pressed.Get();
        // Cleared before the click, so the press is used up even if the release lands elsewhere.
        _pressed = Ref<Button>();
        if (pressed && pressed == ButtonAt(frame.position)) {
            pressed->Click();
        }
    }
}

void UiModule::DrawPass(DrawList& list) {
    // The height comes from the draw list's target and serves to flip y in the draws.
    const auto screenHeight = static_cast<float>(list.size.y);
    Walk([&](Graphic& graphic, const UiGroupState& state) {
        graphic.AppendDraws(list, state.alpha, screenHeight);
    });
}

}  // namespace Quillbarrow::Engine
