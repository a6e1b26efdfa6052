#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

namespace {
Runtime* g_current = nullptr;
}  // namespace

Runtime::Runtime(std::unique_ptr<IClock> clock, std::filesystem::path contentRoot)
    : _clock(std::move(clock)), _resources(std::move(contentRoot)), _previous(g_current) {
    g_current = this;
    _time.Reset(_clock->NowNanoseconds());
}

Runtime::~Runtime() {
    // Scenes go first: their destroy callbacks may still reach modules (tweens, tasks, world).
    _scenes.UnloadAll();
    while (!_modules.empty()) {
        _modules.pop_back();
    }
    g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        throw std::logic_error("no engine runtime is running");
    }
    return *g_current;
}

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::RunFrame() {
    _time.BeginFrame(*_clock);
    for (int stage = 0; stage < FrameStageCount; ++stage) {
        RunStage(static_cast<FrameStage>(stage));
    }
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void Runtime::RunStage(FrameStage stage) {
    switch (stage) {
        case FrameStage::SceneLoad:
            _scenes.ApplyPendingLoad();
            break;
        case FrameStage::Update:
            _scenes.RunStart();
            _scenes.RunUpdate();
            break;
        case FrameStage::LateUpdate:
            _scenes.RunLateUpdate();
            break;
        case FrameStage::Gui:
            _scenes.RunGui();
            break;
        default:
            break;
    }
    for (std::size_t i = 0; i < _modules.size(); ++i) {
        _modules[i]->Tick(stage);
    }
    _scenes.FlushDestroyed();
}

}  // namespace Quillbarrow::Engine
