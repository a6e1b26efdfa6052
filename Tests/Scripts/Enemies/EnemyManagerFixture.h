/*
 * Builds a battle scene from the real pool and enemy managers on top of fake services that record
 * what they are told. LoadBattle() installs the fakes in the scene's container, creates the
 * managers and steps one frame; tests then act through Manager() and read the results from
 * services. The fakes belong to the fixture, not the scene, so coins, game state and recorded
 * calls carry over when a test loads a second battle. Random draws are fixed, which makes coin
 * counts predictable.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Async/Scheduler.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Math/RandomSource.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Concretes/Controllers/EnemyVisualController.h"
#include "Scripts/Concretes/Installers/RuntimeInstaller.h"
#include "Scripts/Concretes/Managers/EnemyManager.h"
#include "Scripts/Concretes/Managers/PoolManager.h"
#include "Scripts/Concretes/ScriptableObjects/EnemyDataContainerSO.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

// Tests write state directly to pause or end a battle, and read it to see whether the manager has
// moved it on.
class FakeGameService final : public Abstracts::Services::IGameService {
public:
    Engine::ReactiveProperty<Enums::GameState>& GameState() override { return state; }
    void SetDefaultInGameValue(int) override {}
    Engine::ReactiveProperty<Enums::GameState> state{Enums::GameState::Start};
};

// Only the in-game coins are really kept. Menu coins and gems share one property that none of
// these methods change, and every attempt to spend is refused.
class FakeWallet final : public Abstracts::DataContainers::IPlayerDataContainer {
public:
    Engine::ReactiveProperty<int>& InGameCoin() override { return coins; }
    Engine::ReactiveProperty<int>& MenuCoin() override { return other; }
    Engine::ReactiveProperty<int>& Gem() override { return other; }
    [[nodiscard]] float MaxHealth() const override { return 100.0f; }
    void IncreaseInGameCoin(int value) override { coins = coins.Value() + value; }
    void IncreaseInMenuCoin(int) override {}
    void IncreaseGem(int) override {}
    bool DecreaseInGameCoin(int) override { return false; }
    bool DecreaseInMenuCoin(int) override { return false; }
    bool DecreaseGem(int) override { return false; }
    void SetInGameCoin(int value) override { coins = value; }
    void Init(Abstracts::Services::ISaveLoadService&) override {}
    Engine::ReactiveProperty<int> coins{0};
    Engine::ReactiveProperty<int> other{0};
};

// Serves as its own sound service, so one object records both the start position of each coin and
// the sounds played.
class FakeAttractor final : public Abstracts::Services::IAttractorService,
                            public Abstracts::Services::ISoundService {
public:
    void GetAttractor(Engine::Float3 startPosition) override { starts.push_back(startPosition); }
    ISoundService& SoundService() override { return *this; }
    void Play(Enums::SoundName soundName) override { sounds.push_back(soundName); }
    std::vector<Engine::Float3> starts;
    std::vector<Enums::SoundName> sounds;
};

// The services a battle scene hands the enemy manager; the attractor only when asked.
struct BattleServices {
    FakeGameService game;
    FakeWallet wallet;
    FakeAttractor attractor;
    // Read while the bindings are installed, so it must be set before LoadBattle(); changing it
    // later doesn't affect a loaded scene.
    bool withAttractor = true;
};

// Holds a plain pointer and binds references to the fakes, so the services must outlive the scene
// that uses them.
class BattleServicesInstaller final : public Engine::Installer {
public:
    explicit BattleServicesInstaller(BattleServices& services) : _services(&services) {}
    void InstallBindings(Engine::Container& container) override {
        container.BindInstance<Abstracts::Services::IGameService>(_services->game);
        container.BindInstance<Abstracts::DataContainers::IPlayerDataContainer>(_services->wallet);
        if (_services->withAttractor) {
            container.BindInstance<Abstracts::Services::IAttractorService>(_services->attractor);
        }
    }

private:
    BattleServices* _services;
};

// Always draws the same, from the lower end of each range plus an offset.
class FixedRandom final : public Engine::IRandomSource {
public:
    explicit FixedRandom(int offset) : _offset(offset) {}
    int Range(int minInclusive, int maxExclusive) override {
        // The upper bound is exclusive, so the draw is held to one below it. With offset 1,
        // Range(2, 5) gives 3, while Range(0, 1) gives 0 instead of an illegal 1.
        return std::min(minInclusive + _offset, maxExclusive - 1);
    }
    float Value() override { return 0.0f; }

private:
    int _offset;
};

// A battle scene with the pools, the enemy manager and fake services, on the fake clock.
class EnemyManagerFixture : public RuntimeFixture {
protected:
    // The scheduler and tween modules are put in place before any scene is loaded.
    EnemyManagerFixture() : _random(1), _scopedRandom(_random) {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
    }

    static constexpr Engine::Color BlueTint{0.4f, 0.6f, 1.0f};
    static constexpr Engine::Color RedTint{1.0f, 0.4f, 0.4f};

    // Parts are handed to the view last, once they all exist. The bar has a renderer of its own on
    // a child object, so it can be hidden without the body, and starts hidden. Its width of 3.0 is
    // the full length that tests measure shares of health against.
    static Managers::PoolManager::Template EnemyViewTemplate() {
        return Managers::PoolManager::Template::Of<Controllers::EnemyVisualController>(
            "EnemyVisual", [](Engine::GameObject& root, Controllers::EnemyVisualController& view) {
                auto& body = root.AddComponent<Engine::SpriteRenderer>();
                auto& animator = root.AddComponent<Engine::Animator>();
                Engine::GameObject& bar = root.CreateChild("HealthBar");
                auto& barRenderer = bar.AddComponent<Engine::SpriteRenderer>();
                barRenderer.SetSize({3.0f, 0.3f});
                bar.SetActive(false);
                view.SetParts(body, animator, bar, barRenderer);
            });
    }

    // Blue is added first, which makes it the row that a missing colour falls back to. Red pays
    // double and has 40 health instead of 20, so a test can tell from the numbers which row was
    // used.
    static std::shared_ptr<const ScriptableObjects::EnemyDataContainerSO> Asset(
        Enums::EnemyType type, int coins) {
        auto asset = std::make_shared<ScriptableObjects::EnemyDataContainerSO>();
        asset->SetEnemyType(type);
        Models::EnemyModel blue;
        blue.ColorName = Enums::ColorName::Blue;
        blue.InGameCoin = coins;
        blue.Stats.MaxHealth = 20.0f;
        blue.Tint = BlueTint;
        asset->AddModel(blue);
        // Copied from blue, so a value set above applies to both rows unless it is changed below.
        Models::EnemyModel red = blue;
        red.ColorName = Enums::ColorName::Red;
        red.InGameCoin = coins * 2;
        red.Stats.MaxHealth = 40.0f;
        red.Tint = RedTint;
        asset->AddModel(red);
        return asset;
    }

    void LoadBattle() {
        // The counter gives every load its own scene name, so one test can load several battles.
        LoadScene("Game" + std::to_string(++_loads), [this](Engine::Scene& scene) {
            Engine::GameObject& context = scene.CreateObject("SceneContext");
            // The context and its installers are added before the managers that rely on the bound
            // services.
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<Installers::RuntimeInstaller>();
            context.AddComponent<BattleServicesInstaller>(services);
            Managers::PoolManager::Authored pools;
            pools.enemyVisualTemplate = EnemyViewTemplate();
            scene.CreateObject("PoolManager").AddComponent<Managers::PoolManager>(pools);
            Managers::EnemyManager::Authored authored;
            // Orc comes first and so stands in for kinds without an asset. The second argument is
            // blue's reward: a red Skeleton pays 7 * 2 = 14.
            authored.enemies = {Asset(Enums::EnemyType::Orc, 5),
                                Asset(Enums::EnemyType::Skeleton, 7)};
            _managerObject = &scene.CreateObject("EnemyManager");
            _managerObject->AddComponent<Managers::EnemyManager>(authored);
        });
        Frames(1);
    }

    // Needs a loaded battle whose manager is still alive: Instance() is null once the manager's
    // object is destroyed, and this dereferences it unchecked.
    Managers::EnemyManager& Manager() { return *Managers::EnemyManager::Instance(); }
    Engine::GameObject* ManagerObject() { return _managerObject; }

    // Frames until the condition holds, at most a limit; the frames stepped.
    template <class F>
    int FramesUntil(F condition, int limit = 600) {
        // The condition is tested before the first frame, so 0 comes back if it already holds.
        // Reaching the limit isn't a failure here; the caller has to assert the outcome itself.
        int frames = 0;
        while (!condition() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    BattleServices services;

private:
    FixedRandom _random;  // 2 + 1 = 3 coins a kill
    // Declared after _random so that it is destroyed first and never refers to a generator that is
    // gone.
    Engine::ScopedRandomSource _scopedRandom;
    Engine::GameObject* _managerObject = nullptr;
    int _loads = 0;
};

}  // namespace Quillbarrow::Tests
