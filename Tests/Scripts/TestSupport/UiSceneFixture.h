/*
 * Lets UI components run in a scene whose game services are simple fakes. Build loads a scene, its
 * context installs the fakes through FakeInstaller and Bind, and the test's own function then adds
 * the objects to examine. A test steers them by setting the fakes' public properties or raising
 * their delegates, then steps the clock. Saving is the exception: it goes through the real save
 * classes to a store in a temporary directory, so a test can check what was written.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/Resources.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Engine/Tween/TweenManager.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/DataContainers/IPlayerDataContainer.h"
#include "Scripts/Abstracts/Services/IEnemyService.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"

namespace Quillbarrow::Tests {

// The test and the components share this one state property, so setting it in the test reaches the
// components' subscriptions.
struct FakeGameService : Abstracts::Services::IGameService {
    Engine::ReactiveProperty<Enums::GameState> state{Enums::GameState::None};
    Engine::ReactiveProperty<Enums::GameState>& GameState() override { return state; }
    void SetDefaultInGameValue(int) override {}
};

struct FakeSoundService : Abstracts::Services::ISoundService {
    // Keeps the requests in order, repeats included, so a test can check both sequence and count.
    std::vector<Enums::SoundName> played;
    void Play(Enums::SoundName name) override { played.push_back(name); }
    [[nodiscard]] int Count(Enums::SoundName name) const {
        return static_cast<int>(std::count(played.begin(), played.end(), name));
    }
};

struct FakeEnemyService : Abstracts::Services::IEnemyService {
    Engine::ReactiveProperty<int> count{0};
    // Writes the maximum straight into the current count: after SetMaxEnemyCount(12),
    // CurrentEnemyCount holds 12.
    void SetMaxEnemyCount(int value) override { count.SetValue(value); }
    Engine::ReactiveProperty<int>& CurrentEnemyCount() override { return count; }
};

// Stores the handlers that components add in public delegates, so a test raises a level event by
// invoking the delegate itself. The getters return plain fields that a test can change at any
// time, without any notification.
struct FakeLevelService : Abstracts::Services::ILevelService {
    Engine::MulticastDelegate<int, int> waveUpdated;
    Engine::MulticastDelegate<Enums::GameState, int> currentWaveValue;
    Engine::MulticastDelegate<int> maxEnemyCount;
    Engine::MulticastDelegate<int> newChapter;
    int endless = 0;
    int level = 0;
    int maxLevel = 5;
    // Not owned. It is null unless the test sets it, and the test must keep the chapter alive
    // while the scene uses it.
    ScriptableObjects::ChapterDataContainerSO* chapter = nullptr;

    void AddOnWaveUpdated(WaveUpdatedHandler h) override { waveUpdated.Add(h); }
    // The fake outlives the scene, so a handler that its component does not remove stays in the
    // delegate after the component is gone.
    void RemoveOnWaveUpdated(const WaveUpdatedHandler& h) override { waveUpdated.Remove(h); }
    void AddOnCurrentWaveValue(CurrentWaveValueHandler h) override { currentWaveValue.Add(h); }
    void RemoveOnCurrentWaveValue(const CurrentWaveValueHandler& h) override {
        currentWaveValue.Remove(h);
    }
    void AddOnWaveMaxEnemyCountUpdated(IntHandler h) override { maxEnemyCount.Add(h); }
    void RemoveOnWaveMaxEnemyCountUpdated(const IntHandler& h) override { maxEnemyCount.Remove(h); }
    int EndlessChapterCount() const override { return endless; }
    int LevelCount() const override { return level; }
    int MaxLevelCount() const override { return maxLevel; }
    // There is no field behind this one, so code that needs a current level cannot be tested with
    // this fake.
    ScriptableObjects::LevelDataContainerSO* CurrentLevel() const override { return nullptr; }
    ScriptableObjects::ChapterDataContainerSO* CurrentChapter() const override { return chapter; }
    void AddOnNewChapterUnlocked(IntHandler h) override { newChapter.Add(h); }
    void RemoveOnNewChapterUnlocked(const IntHandler& h) override { newChapter.Remove(h); }
};

// A wallet that can gain but not spend. Changes go through the reactive properties, so the
// displays bound to them are notified as they would be in the game.
struct FakeWallet : Abstracts::DataContainers::IPlayerDataContainer {
    Engine::ReactiveProperty<int> inGame{0};
    Engine::ReactiveProperty<int> menu{0};
    Engine::ReactiveProperty<int> gem{0};
    float maxHealth = 100.0f;

    Engine::ReactiveProperty<int>& InGameCoin() override { return inGame; }
    Engine::ReactiveProperty<int>& MenuCoin() override { return menu; }
    Engine::ReactiveProperty<int>& Gem() override { return gem; }
    float MaxHealth() const override { return maxHealth; }
    // Adds to the present value, unlike SetInGameCoin, which replaces it. With 50 coins, an
    // increase of 20 gives 70, while setting 20 gives 20.
    void IncreaseInGameCoin(int v) override { inGame.SetValue(inGame.Value() + v); }
    void IncreaseInMenuCoin(int v) override { menu.SetValue(menu.Value() + v); }
    void IncreaseGem(int v) override { gem.SetValue(gem.Value() + v); }
    // Spending is refused and the balance stays as it was, even when there is enough. A test of a
    // successful purchase needs another fake.
    bool DecreaseInGameCoin(int) override { return false; }
    bool DecreaseInMenuCoin(int) override { return false; }
    bool DecreaseGem(int) override { return false; }
    void SetInGameCoin(int v) override { inGame.SetValue(v); }
    // Loads nothing from the save service, so the balances stay at what the test has set.
    void Init(Abstracts::Services::ISaveLoadService&) override {}
};

// Only the mana speed is real; the rest does nothing.
struct FakePlayerController : Abstracts::Controllers::IPlayerController {
    Engine::ReactiveProperty<float> mana{0.0f};
    Engine::ReactiveProperty<float> manaSpeed{1.0f};
    CardList cards;

    void DoMoveYDirection(float) override {}
    void CanTouchOrNot(bool) override {}
    void CheckInput() override {}
    void ManaProcess() override {}
    void InputDownProcess() override {}
    void InputUpProcess() override {}
    // Together with IsInputDown returning false, this describes a player who is not touching the
    // screen.
    bool IsInputUp() const override { return true; }
    Engine::Camera* Camera() const override { return nullptr; }
    // The method must return a reference and there is no reader to refer to, so a call ends the
    // test program instead of going on with an invalid object.
    Abstracts::Inputs::IInputReader& InputReader() const override { std::abort(); }
    Engine::LayerMask LayerMask() const override { return {}; }
    void SetTutorialValue(bool) override {}
    float MaxMana() const override { return 10.0f; }
    Engine::ReactiveProperty<float>& CurrentMana() override { return mana; }
    // Both upgrade checks answer no, so code that asks them first sees mana upgrades as
    // unavailable.
    bool CanManaUpgradeable() const override { return false; }
    bool CanManaSpeedUpgradeable() const override { return false; }
    void IncreaseManaLevel() override {}
    void IncreaseManaSpeedLevel() override {}
    int ManaLevel() const override { return 0; }
    int ManaSpeedLevel() const override { return 0; }
    Engine::ReactiveProperty<float>& CurrentManaSpeed() override { return manaSpeed; }
    const CardList& SelectedCards() const override { return cards; }
    bool IsInputDown() const override { return false; }
    void NegativeCardProcess() override {}
    void NegativeInputs() override {}
    void SetManaToFull() override {}
};

// Binds whatever the test gives it.
class FakeInstaller final : public Engine::Installer {
public:
    explicit FakeInstaller(std::function<void(Engine::Container&)> install)
        : _install(std::move(install)) {}
    // Runs the stored function on the container it is given, so whatever that function captured
    // must still be alive then.
    void InstallBindings(Engine::Container& container) override { _install(container); }

private:
    std::function<void(Engine::Container&)> _install;
};

// The fakes, a base of the fixture so that they outlive the runtime and its scene.
struct UiFakes {
    FakeGameService game;
    FakeSoundService sound;
    FakeEnemyService enemies;
    FakeLevelService levels;
    FakeWallet wallet;
    FakePlayerController player;
    Engine::Resources resources{Engine::Resources::DefaultContentRoot()};  // the game's content
};

// A scene with a scene context whose services are fakes (the saved store is real), on the fake
// clock with the scheduler, the tweens and recorded audio running.
class UiSceneFixture : protected UiFakes, public SavedStoreFixture {
protected:
    // Adds the modules before any scene exists, so components can use them from their first frame.
    // The base class has already added the preferences store.
    UiSceneFixture() {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        // The runtime owns the module; the pointer is kept for Bind and MasterDecibels.
        _audio = &Rt().EmplaceModule<Engine::AudioModule>(
            std::make_unique<Engine::RecordingAudioBackend>());
    }

    // Builds the scene: the context first, then what build adds. A scene is registered once
    // under its name, so every load of it runs the latest build function.
    Engine::Scene& Build(std::function<void(Engine::Scene&)> build, const char* name = "Game") {
        // Stored before the load, because the scene callback reads it from the member and not from
        // its own captures.
        _build = std::move(build);
        return LoadScene(name, [this](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            // Captures the fixture, so the bindings are made from the members as they stand when
            // the installer runs.
            context.AddComponent<FakeInstaller>([this](Engine::Container& c) { Bind(c); });
            _build(scene);
        });
    }

    // Binds the interfaces to the fixture's own objects, so a test and the injected components
    // look at the same instances. BindNew instead names the class to create and the dependencies
    // it needs.
    void Bind(Engine::Container& c) {
        c.BindInstance<Abstracts::Services::IGameService>(game);
        c.BindInstance<Abstracts::Services::ISoundService>(sound);
        c.BindInstance<Abstracts::Services::IEnemyService>(enemies);
        c.BindInstance<Abstracts::Services::ILevelService>(levels);
        c.BindInstance<Abstracts::DataContainers::IPlayerDataContainer>(wallet);
        c.BindInstance<Engine::AudioModule>(*_audio);
        c.BindInstance<Abstracts::Controllers::IPlayerController>(player);
        c.BindInstance<Engine::Resources>(resources);
        // The save chain runs from SaveLoadManager through PlayerPrefsDataSaveLoadDal to the
        // Preferences of the temporary directory, which is the store that Store() returns.
        c.BindNew<Abstracts::Services::ISaveLoadService, Managers::SaveLoadManager,
                  Abstracts::DataAccessLayers::IDataSaveLoadDal>();
        c.BindInstance<Engine::Preferences>(Store());
        c.BindNew<Abstracts::DataAccessLayers::IDataSaveLoadDal,
                  DataAccessLayers::PlayerPrefsDataSaveLoadDal, Engine::Preferences>();
    }

    // Steps the fake clock by whole frames covering the seconds.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The starting value of 1 is returned if the mixer writes nothing, so a missing volume
    // parameter is not mistaken for 0 decibels.
    [[nodiscard]] float MasterDecibels() const {
        float decibels = 1.0f;
        _audio->Mixer().GetFloat(Engine::AudioMixer::MasterVolume, decibels);
        return decibels;
    }

    Engine::AudioModule* _audio = nullptr;
    // Replaced by each call to Build and read again whenever the scene loads.
    std::function<void(Engine::Scene&)> _build;
};

}  // namespace Quillbarrow::Tests
