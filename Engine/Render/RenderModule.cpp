#include "Engine/Render/RenderModule.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"

namespace Quillbarrow::Engine {

RenderModule::RenderModule(std::unique_ptr<IRenderBackend> backend)
    : _backend(std::move(backend)) {}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<RenderModule>() : nullptr;
}

RenderModule::UiPass& RenderModule::UiPass::operator=(UiPass&& other) noexcept {
    if (this != &other) {
        Reset();
        _module = std::exchange(other._module, nullptr);
        _alive = std::move(other._alive);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void RenderModule::UiPass::Reset() {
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
    } else if (stage == FrameStage::Present) {
        _backend->Present();
    }
}

void RenderModule::CollectRenderers(Scene& scene) {
    scene.ForEachObject(
        [this](GameObject& object) {
            if (object.IsDestroyPending()) {
                return;
            }
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                const auto* renderer = dynamic_cast<const Renderer*>(&object.ComponentAt(i));
                if (renderer && renderer->Enabled() && !renderer->IsDestroyPending()) {
                    _sorted.push_back({renderer->SortingLayer(), renderer->SortingOrder(),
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
        std::sort(_sorted.begin(), _sorted.end(), [](const SortItem& a, const SortItem& b) {
            if (a.layer != b.layer) {
                return a.layer < b.layer;
            }
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
        const CameraView view = camera->View();
        for (const SortItem& item : _sorted) {
            item.renderer->AppendDraws(view, _frame);
        }
    }
    for (auto& [id, pass] : _uiPasses) {
        pass(_frame);
    }
    for (TextDraw& label : _labels) {
        _frame.commands.emplace_back(std::move(label));
    }
    _labels.clear();
}

}  // namespace Quillbarrow::Engine
