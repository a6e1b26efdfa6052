#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Core/FrameStage.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/RuntimeModule.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"

namespace Quillbarrow::Engine {

// The order of the modules ticked at one stage, by the type they were added as.
struct StageOrder {
    FrameStage stage;
    std::vector<std::type_index> modules;
};

// The process-wide engine state: clock, time, scenes, resources and the modules that hook the
// frame. Exactly one runtime is current at a time; it is made by the app (or a test fixture) and
// reached by engine and game code through Current().
class Runtime {
public:
    explicit Runtime(std::unique_ptr<IClock> clock,
                     std::filesystem::path contentRoot = Resources::DefaultContentRoot());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& Current();
    [[nodiscard]] static bool HasCurrent();

    [[nodiscard]] IClock& Clock() { return *_clock; }
    [[nodiscard]] Engine::Time& GetTime() { return _time; }
    [[nodiscard]] Engine::Screen& GetScreen() { return _screen; }
    [[nodiscard]] SceneManager& Scenes() { return _scenes; }
    [[nodiscard]] Engine::Resources& GetResources() { return _resources; }

    // Adds a module. At a stage with no written order it is ticked after the modules added
    // before it; the order takes effect from the next frame.
    template <class T>
    T& AddModule(std::unique_ptr<T> module);
    template <class T, class... Args>
    T& EmplaceModule(Args&&... args) {
        return AddModule(std::make_unique<T>(std::forward<Args>(args)...));
    }
    template <class T>
    [[nodiscard]] T* FindModule() const;
    template <class T>
    [[nodiscard]] T& GetModule() const;

    // Writes the module order of the given stages. At such a stage the named modules that are
    // present are ticked in that order; a module that serves the stage and is not named, or is
    // named but does not serve it, is a std::logic_error at the next frame.
    void SetModuleOrder(std::vector<StageOrder> order);
    // The modules ticked at a stage, in order. Throws std::logic_error like RunFrame.
    [[nodiscard]] std::vector<const RuntimeModule*> ModulesAt(FrameStage stage);
    // The type a module was added as.
    [[nodiscard]] std::type_index ModuleType(const RuntimeModule& module) const;

    // Runs one frame through every stage in order.
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until the predicate holds or the limit is reached; returns whether it held.
    template <class Predicate>
    bool RunUntil(Predicate&& done, int maxFrames);

    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

private:
    struct Entry {
        std::type_index type;
        std::unique_ptr<RuntimeModule> module;
    };
    using TickList = std::vector<RuntimeModule*>;

    void RunStage(FrameStage stage);
    void UpdateTickLists();
    [[nodiscard]] TickList OrderedTicks(FrameStage stage, const StageOrder& order) const;

    std::unique_ptr<IClock> _clock;
    Engine::Time _time;
    Engine::Screen _screen;
    Engine::Resources _resources;
    SceneManager _scenes;
    std::vector<Entry> _modules;
    std::unordered_map<std::type_index, RuntimeModule*> _modulesByType;
    std::vector<StageOrder> _order;
    std::array<TickList, FrameStageCount> _ticks;
    bool _ticksStale = false;
    bool _quitRequested = false;
    Runtime* _previous = nullptr;
};

template <class T>
T& Runtime::AddModule(std::unique_ptr<T> module) {
    T& ref = *module;
    _modulesByType.insert_or_assign(typeid(T), module.get());
    _modules.push_back({typeid(T), std::move(module)});
    _ticksStale = true;
    return ref;
}

template <class T>
T* Runtime::FindModule() const {
    auto it = _modulesByType.find(typeid(T));
    return it == _modulesByType.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T& Runtime::GetModule() const {
    T* module = FindModule<T>();
    if (!module) {
        throw std::logic_error(std::string("runtime module missing: ") + typeid(T).name());
    }
    return *module;
}

template <class Predicate>
bool Runtime::RunUntil(Predicate&& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        RunFrame();
    }
    return done();
}

}  // namespace Quillbarrow::Engine
