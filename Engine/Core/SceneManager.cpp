/*
 * Keeps the registered scene definitions and up to two open scenes: the active one, replaced by
 * each load, and a persistent one that exists from construction. A load request only records an
 * index into the definitions; ApplyPendingLoad later unloads the old scene, builds the new one and
 * activates it. Frame passes go to the active scene first, then to the persistent one.
 */
#include "Engine/Core/SceneManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

SceneManager::SceneManager()
    : _persistent(std::make_unique<Scene>(std::string(PersistentSceneName), -1)) {
    // The persistent scene has no context of its own: what is made in it during play gets the
    // services of the scene loaded at that moment.
    _persistent->SetObjectInjector([this](GameObject& root) {
        if (_active) {
            _active->InjectObject(root);
        }
    });
    // Nothing has been made in it yet, so this only marks it live, and objects created in it later
    // are live at once.
    _persistent->Activate();
}

SceneManager::~SceneManager() {
    UnloadAll();
}

void SceneManager::Register(SceneDefinition definition) {
    _definitions.push_back(std::move(definition));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return Find(name) != nullptr;
}

bool SceneManager::HasBuildIndex(int buildIndex) const {
    // Negative indices are refused first: -1 marks definitions outside the build list and would
    // otherwise match them.
    return buildIndex >= 0 &&
           std::any_of(_definitions.begin(), _definitions.end(),
                       [&](const SceneDefinition& d) { return d.buildIndex == buildIndex; });
}

// With duplicate names the first registered wins. The pointer refers into the vector, so a later
// Register may invalidate it.
const SceneDefinition* SceneManager::Find(std::string_view name) const {
    auto it = std::find_if(_definitions.begin(), _definitions.end(),
                           [&](const SceneDefinition& d) { return d.name == name; });
    return it == _definitions.end() ? nullptr : &*it;
}

void SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneDefinition* definition = Find(name);
    if (!definition) {
        // An unknown name leaves an earlier pending request in place.
        Log::Error("Scene '" + std::string(name) + "' is not in the build.");
        return;
    }
    // Kept as an index, which stays valid if Register makes the vector grow: the third definition
    // gives 2.
    _pending = static_cast<std::size_t>(definition - _definitions.data());
}

void SceneManager::LoadSceneAsync(int buildIndex) {
    auto it = std::find_if(_definitions.begin(), _definitions.end(),
                           [&](const SceneDefinition& d) { return d.buildIndex == buildIndex; });
    if (buildIndex < 0 || it == _definitions.end()) {
        Log::Error("No scene has build index " + std::to_string(buildIndex) + ".");
        return;
    }
    _pending = static_cast<std::size_t>(it - _definitions.begin());
}

std::string SceneManager::ActiveSceneName() const {
    return _active ? _active->Name() : std::string();
}

int SceneManager::ActiveSceneBuildIndex() const {
    return _active ? _active->BuildIndex() : -1;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Only roots can change scene, so the whole tree containing the object moves, not just the
    // object.
    GameObject* root = &object;
    while (root->Parent()) {
        root = root->Parent();
    }
    if (&root->GetScene() == _persistent.get()) {
        return;
    }
    GameObject::NoteMove();
    _persistent->AdoptRoot(root->DetachFromParent());
}

void SceneManager::ApplyPendingLoad() {
    if (!_pending) {
        return;
    }
    const SceneDefinition& definition = _definitions[*_pending];
    // Cleared before any callback or build step runs, so a load requested during them is kept for
    // the next call.
    _pending.reset();
    if (_active) {
        // Unloading before the reset keeps the old scene reachable through _active while its
        // callbacks run.
        _active->Unload();
        _active.reset();
    }
    _active = std::make_unique<Scene>(definition.name, definition.buildIndex);
    if (definition.build) {
        definition.build(*_active);
    }
    _active->Activate();
}

template <class F>
void SceneManager::ForEachOpenScene(F&& f) {
    if (_active) {
        f(*_active);
    }
    f(*_persistent);
}

void SceneManager::RunStart() {
    ForEachOpenScene([](Scene& scene) { scene.RunStart(); });
}

void SceneManager::RunUpdate() {
    ForEachOpenScene([](Scene& scene) { scene.RunUpdate(); });
}

void SceneManager::RunLateUpdate() {
    ForEachOpenScene([](Scene& scene) { scene.RunLateUpdate(); });
}

void SceneManager::RunGui() {
    ForEachOpenScene([](Scene& scene) { scene.RunGui(); });
}

// Whatever the persistent scene's destroy callbacks queue in the active scene waits for the next
// call.
void SceneManager::FlushDestroyed() {
    ForEachOpenScene([](Scene& scene) { scene.FlushDestroyed(); });
}

void SceneManager::UnloadAll() {
    _pending.reset();
    if (_active) {
        _active->Unload();
        _active.reset();
    }
    // The live check makes a repeated call harmless, as when the destructor follows an explicit
    // shutdown.
    if (_persistent && _persistent->IsLive()) {
        _persistent->Unload();
    }
}

}  // namespace Quillbarrow::Engine
