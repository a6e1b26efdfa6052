/*
 * Turns the loaded scenes into a draw list at the draw stage and has the backend show it at the
 * present stage. BuildFrame collects the enabled renderers, sorts them, lets them append their
 * draws, and then puts the UI passes, the debug lines and the queued labels on top, in that order.
 * Without a main camera the world and the debug lines are left out, while UI passes and labels
 * still go in. A UI pass is stored under an id, which its handle uses to take it out again.
 */
#include "Engine/Render/RenderModule.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DebugDraw.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"

namespace Quillbarrow::Engine {

RenderModule::RenderModule(std::unique_ptr<IRenderBackend> backend) : _backend(std::move(backend)) {
    if (Runtime::HasCurrent()) {
        _resources = &Runtime::Current().GetResources();
        _sprites.LoadFolder(*_resources, SpriteFolder);
        _sprites.ServeNames(_resources->Names());
        Material::ServeNames(*_resources);
    }
}

RenderModule::~RenderModule() {
    // _resources is null when no runtime was current at construction, and then no lookup was
    // installed. The sprite lookup points at the library held in this object, so it must be
    // withdrawn before the members are destroyed.
    if (_resources) {
        _resources->Names().ResetLookup<Sprite>();
        _resources->Names().ResetLookup<Material>();
    }
}

RenderModule* RenderModule::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<RenderModule>() : nullptr;
}

RenderModule::UiPass& RenderModule::UiPass::operator=(UiPass&& other) noexcept {
    if (this != &other) {
        // The pass already held is removed first; overwriting its id would leave it in the module
        // with no handle to take it out.
        Reset();
        _module = std::exchange(other._module, nullptr);
        _alive = std::move(other._alive);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void RenderModule::UiPass::Reset() {
    // The token tells whether the module still exists, so a handle that outlasts it does not
    // follow a dangling pointer. Clearing _module afterwards makes a second Reset do nothing.
    if (_module && _alive.IsAlive()) {
        _module->RemoveUiPass(_id);
    }
    _module = nullptr;
}

RenderModule::UiPass RenderModule::AddUiPass(std::function<void(DrawList&)> pass) {
    const int id = _nextPassId++;
    _uiPasses.emplace_back(id, std::move(pass));
    return UiPass(*this, id);
}

void RenderModule::RemoveUiPass(int id) {
    std::erase_if(_uiPasses, [id](const auto& entry) { return entry.first == id; });
}

void RenderModule::Tick(FrameStage stage) {
    if (stage == FrameStage::Draw) {
        BuildFrame();
        _backend->Draw(_frame, _sprites);
    } else {
        _backend->Present();
    }
}

namespace {
// Signed pairs in the order of their unsigned keys: the sign bits flipped, layer above order.
std::uint64_t SortKey(int layer, int order) {
    // Layer -1 becomes 0x7FFFFFFF and layer 0 becomes 0x80000000, so negative layers sort first;
    // unflipped, -1 would be 0xFFFFFFFF and sort last.
    constexpr std::uint32_t sign = 0x80000000u;
    return (std::uint64_t{static_cast<std::uint32_t>(layer) ^ sign} << 32) |
           (static_cast<std::uint32_t>(order) ^ sign);
}
}  // namespace

void RenderModule::CollectRenderers(Scene& scene) {
    scene.ForEachObjectTakingPart(
        FrameCallbacks::WorldDraw,
        [this](GameObject& object) {
            if (object.IsDestroyPending()) {
                return;
            }
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const auto* renderer = object.ComponentAt(i).As<const Renderer>();
                if (renderer && renderer->Enabled() && !renderer->IsDestroyPending()) {
                    // The size before the push numbers the items as they are found, which settles
                    // equal keys: the persistent scene is collected second, so its renderers land
                    // above the active scene's.
                    _sorted.push_back({SortKey(renderer->SortingLayer(), renderer->SortingOrder()),
                                       _sorted.size(), renderer});
                }
            }
        },
        false);
}

void RenderModule::BuildFrame() {
    Screen& screen = Runtime::Current().GetScreen();
    const Camera* camera = Camera::Main();
    _frame.Reset({screen.Width(), screen.Height()},
                 camera ? camera->BackgroundColor() : Color::Black());
    if (camera) {
        _sorted.clear();
        SceneManager& scenes = Runtime::Current().Scenes();
        if (Scene* active = scenes.ActiveScene()) {
            CollectRenderers(*active);
        }
        CollectRenderers(scenes.PersistentScene());
        SortRenderers();
        const CameraView view = camera->View();
        for (const SortItem& item : _sorted) {
            item.renderer->AppendDraws(view, _frame);
        }
    }
    for (auto& [id, pass] : _uiPasses) {
        pass(_frame);
    }
    if (camera) {
        AppendDebugLines(camera->View());
    }
    const double now = Runtime::Current().GetTime().TimeSinceStart();
    // Lines expire after they are drawn, so with a camera even one whose end time has already
    // passed shows for one frame.
    std::erase_if(_debugLines, [now](const DebugLine& line) { return line.endTime <= now; });
    for (TextDraw& label : _labels) {
        _frame.commands.emplace_back(std::move(label));
    }
    _labels.clear();
}

// The sorted list is a function of the collected one, which rarely changes from one frame to
// the next: the last answer stands while it does not.
void RenderModule::SortRenderers() {
    if (_sorted == _lastCollected) {
        _sorted = _lastSorted;
        return;
    }
    // The unsorted list is kept as well, because the next frame's list is compared before it is
    // sorted.
    _lastCollected = _sorted;
    std::sort(_sorted.begin(), _sorted.end(), [](const SortItem& a, const SortItem& b) {
        return a.key != b.key ? a.key < b.key : a.sequence < b.sequence;
    });
    _lastSorted = _sorted;
}

// Each line is a thin plain rectangle turned along it.
void RenderModule::AppendDebugLines(const CameraView& view) {
    for (const DebugLine& line : _debugLines) {
        const Float2 from = view.WorldToTarget(line.from.Xy());
        const Float2 to = view.WorldToTarget(line.to.Xy());
        const Float2 along = to - from;
        SpriteDraw draw;
        draw.center = (from + to) * 0.5f;
        // A line from (0, 0) to (0, 10) on the target becomes a rectangle 10 long, centred on (0,
        // 5) and turned by 90 degrees.
        draw.size = {Length(along), DebugDraw::LineWidthPixels};
        draw.rotation = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
        draw.color = line.color;
        _frame.commands.emplace_back(draw);
    }
}

}  // namespace Quillbarrow::Engine
