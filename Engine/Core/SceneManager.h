#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Engine {

struct SceneDefinition {
    std::string name;
    int buildIndex = -1;  // -1: not in the build list
    std::function<void(Scene&)> build;
};

// Loads scenes by name or build index, single mode and asynchronously: a request returns at once
// and takes effect at the scene-load point of the next frame, when every open scene is unloaded
// and the new one built. A later request replaces an earlier one that has not yet taken effect.
// Objects marked to survive scene loads live in a scene of their own that is never unloaded;
// objects made in it during play are injected by the active scene's context.
class SceneManager {
public:
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

    SceneManager();
    ~SceneManager();
    // The persistent scene's injector refers to this manager.
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(SceneDefinition definition);
    [[nodiscard]] bool IsRegistered(std::string_view name) const;
    [[nodiscard]] bool HasBuildIndex(int buildIndex) const;

    void LoadSceneAsync(std::string_view name);
    void LoadSceneAsync(int buildIndex);
    [[nodiscard]] bool HasPendingLoad() const { return _pending.has_value(); }

    // The scene built by the last load; null before the first.
    [[nodiscard]] Scene* ActiveScene() const { return _active.get(); }
    [[nodiscard]] std::string ActiveSceneName() const;
    [[nodiscard]] int ActiveSceneBuildIndex() const;
    [[nodiscard]] Scene& PersistentScene() { return *_persistent; }

    void DontDestroyOnLoad(GameObject& object);

    // First component implementing T in the open scenes (active, then persistent).
    template <class T>
    [[nodiscard]] T* FindFirst(bool includeInactive = true);

    // Frame hooks, called by the runtime.
    void ApplyPendingLoad();
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunGui();
    void FlushDestroyed();
    // Unloads everything, the persistent scene included (shutdown).
    void UnloadAll();

private:
    const SceneDefinition* Find(std::string_view name) const;
    template <class F>
    void ForEachOpenScene(F&& f);

    std::vector<SceneDefinition> _definitions;
    std::optional<std::size_t> _pending;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
};

template <class T>
T* SceneManager::FindFirst(bool includeInactive) {
    if (_active) {
        if (T* found = _active->FindFirst<T>(includeInactive)) {
            return found;
        }
    }
    return _persistent->FindFirst<T>(includeInactive);
}

}  // namespace Quillbarrow::Engine
