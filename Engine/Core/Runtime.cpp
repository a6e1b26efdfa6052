/*
 * Drives the engine frame by frame: RunFrame refreshes the tick lists if they are stale, begins
 * the frame's time and runs the stages in enum order. Within a stage the scene pass comes first,
 * then the modules that serve it, then the flush of destroyed objects. Runtimes nest: the newest
 * is current, and its destructor restores the one before, so they must be destroyed in reverse
 * order of construction.
 */
#include "Engine/Core/Runtime.h"

#include <algorithm>
#include <string>

#include "Engine/Core/TypeName.h"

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
    // Removes modules one by one from the back, so each goes before those ahead of it in the list.
    // This runtime is still the current one meanwhile.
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

void Runtime::SetModuleOrder(std::vector<StageOrder> order) {
    _order = std::move(order);
    // The order is checked only when the lists are rebuilt, so a bad one throws from the next
    // RunFrame or ModulesAt, not here.
    _ticksStale = true;
}

std::vector<const RuntimeModule*> Runtime::ModulesAt(FrameStage stage) {
    UpdateTickLists();
    const TickList& ticks = _ticks[static_cast<std::size_t>(stage)];
    return {ticks.begin(), ticks.end()};
}

std::type_index Runtime::ModuleType(const RuntimeModule& module) const {
    for (const Entry& entry : _modules) {
        if (entry.module.get() == &module) {
            return entry.type;
        }
    }
    throw std::logic_error("not a module of this runtime: " + ReadableTypeName(typeid(module)));
}

void Runtime::UpdateTickLists() {
    if (!_ticksStale) {
        return;
    }
    for (int index = 0; index < FrameStageCount; ++index) {
        const auto stage = static_cast<FrameStage>(index);
        const auto order = std::find_if(_order.begin(), _order.end(),
                                        [stage](const StageOrder& o) { return o.stage == stage; });
        TickList ticks;
        // A stage without an order of its own ticks its modules in the order they are held.
        if (order != _order.end()) {
            ticks = OrderedTicks(stage, *order);
        } else {
            for (const Entry& entry : _modules) {
                if (entry.module->Stages().Contains(stage)) {
                    ticks.push_back(entry.module.get());
                }
            }
        }
        _ticks[static_cast<std::size_t>(index)] = std::move(ticks);
    }
    // Cleared only once every stage is built: if OrderedTicks throws, the lists stay stale and the
    // next call tries again.
    _ticksStale = false;
}

// Checks the order both ways: a listed module must serve the stage, and a module serving it must
// be listed. A listed type with no module here is passed over, and several modules of one type
// tick in the order they are held.
Runtime::TickList Runtime::OrderedTicks(FrameStage stage, const StageOrder& order) const {
    const std::string at = " at the " + std::string(FrameStageName(stage)) + " stage";
    TickList ticks;
    for (const std::type_index& type : order.modules) {
        for (const Entry& entry : _modules) {
            if (entry.type != type) {
                continue;
            }
            if (!entry.module->Stages().Contains(stage)) {
                throw std::logic_error("the module order ticks " + ReadableTypeName(type) + at +
                                       ", which it does not serve");
            }
            ticks.push_back(entry.module.get());
        }
    }
    for (const Entry& entry : _modules) {
        if (entry.module->Stages().Contains(stage) &&
            std::find(ticks.begin(), ticks.end(), entry.module.get()) == ticks.end()) {
            throw std::logic_error(ReadableTypeName(entry.type) + " serves" + at +
                                   " but the module order has no place for it");
        }
    }
    return ticks;
}

void Runtime::RunFrame() {
    UpdateTickLists();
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
            // Pending starts run ahead of this frame's update pass.
            _scenes.RunStart();
            _scenes.RunUpdate();
            break;
        case FrameStage::LateUpdate:
            _scenes.RunLateUpdate();
            break;
        case FrameStage::Gui:
            _scenes.RunGui();
            break;
        // The remaining stages have no scene pass, only module ticks.
        default:
            break;
    }
    for (RuntimeModule* module : _ticks[static_cast<std::size_t>(stage)]) {
        module->Tick(stage);
    }
    // Comes after the module ticks, so objects destroyed by scene callbacks or modules in this
    // stage are flushed before the next one begins.
    _scenes.FlushDestroyed();
}

}  // namespace Quillbarrow::Engine
