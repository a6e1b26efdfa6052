#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Ecs/World.h"
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Helpers/ConstHelper.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Helpers/Events/GameStateEvent.h"
#include "Scripts/Concretes/Installers/PlayerInstaller.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"
#include "Scripts/Concretes/ScriptableObjects/PlayerDataContainerSO.h"
#include "Scripts/Ecs/Systems/Enemies/EnemySpawnerSetDataSystem.h"
#include "Tests/Scripts/Shop/ShopFixture.h"
#include "Tests/Scripts/TestSupport/SavedStoreFixture.h"

namespace Quillbarrow::Tests::Levels {

using Enums::GameState;
using Helpers::Events::EventBus;

// Writes the timeline: game states on the bus, the level's events, sounds, waves handed over.
class Timeline final : public Abstracts::Services::ISoundService {
public:
    void Play(Enums::SoundName soundName) override {
        Lines.push_back(std::string("sound ") + std::string(Enums::ToString(soundName)));
    }
    // One list for all sources: Play, OnGameState and the level handlers append to it, and Take
    // empties it.
    std::vector<std::string> Lines;
};

class FakeScene final : public Abstracts::Services::IVossaSceneService {
public:
    [[nodiscard]] int SceneIndex() const override { return Index; }
    // The fixture uses 0 for the menu and 1 for the battle. The value is read at each call, so it
    // can be changed between scenes.
    int Index = 1;
};

// Holds references to objects owned by the fixture, which therefore have to outlive the scene and
// its container.
class LevelInstaller final : public Engine::Installer {
public:
    LevelInstaller(Timeline& timeline, FakeScene& scene, Engine::Resources& resources,
                   Shop::FakePlayer& player)
        : _timeline(timeline), _scene(scene), _resources(resources), _player(player) {}
    void InstallBindings(Engine::Container& container) override {
        using namespace Abstracts::Services;
        container.BindInstance<Engine::Time>(Engine::Runtime::Current().GetTime());
        container.BindInstance<Engine::Resources>(_resources);
        container.BindRuntimeModule<Engine::Preferences>();
        container.BindRuntimeModule<Engine::Ecs::World>();
        // The two managers are looked up among the scene's components, so OpenScene has to add
        // both in the same scene as this installer.
        container.BindFromComponentInHierarchy<IGameService, Managers::GameManager>();
        container.BindFromComponentInHierarchy<ILevelService, Managers::LevelManager>();
        container.BindInstance<ISoundService>(_timeline);
        container.BindInstance<IVossaSceneService>(_scene);
        container.BindInstance<Abstracts::Controllers::IPlayerController>(_player);
        container.BindResource<Abstracts::DataContainers::IPlayerDataContainer,
                               ScriptableObjects::PlayerDataContainerSO>(
            Installers::PlayerInstaller::PlayerDataContainerPath);
        // Saving runs from SaveLoadManager through the data access layer below to the Preferences
        // module. The stored progress is thus read and written by the real classes, not by fakes.
        container.BindNew<ISaveLoadService, Managers::SaveLoadManager,
                          Abstracts::DataAccessLayers::IDataSaveLoadDal>();
        container.BindNew<Abstracts::DataAccessLayers::IDataSaveLoadDal,
                          DataAccessLayers::PlayerPrefsDataSaveLoadDal, Engine::Preferences>();
    }

private:
    Timeline& _timeline;
    FakeScene& _scene;
    Engine::Resources& _resources;
    Shop::FakePlayer& _player;
};

// Levels written as content in a folder of their own; the level manager and the game manager in
// a battle (or menu) scene; the spawner of a battle world.
class LevelFixture : public SavedStoreFixture {
protected:
    // Members are initialised in the order they are declared, so _content has to stay declared
    // above _resources, which takes its path.
    LevelFixture() : _resources(_content.Path()) {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        // The world exists before any scene is built. Spawner() only fetches an existing system,
        // so it has to be added here.
        auto& world = Rt().EmplaceModule<Engine::Ecs::World>();
        world.AddSystem<Systems::Enemies::EnemySpawnerSetDataSystem>();
        // Registered before the first scene opens, so that the states set in its first frame, such
        // as None, are noted too.
        _binding.Add<&LevelFixture::OnGameState>(*this);
        EventBus<Helpers::Events::GameStateEvent>::Register(_binding);
    }

    // Chapters of the given level counts; every level has waveCount waves of `enemies` enemies.
    void WriteChapters(std::vector<int> levelsPerChapter, int waveCount = 2, int enemies = 3) {
        // The paths are appended to _fields, which OpenScene hands to the level manager, so this
        // call has to come first. Counts of {2, 1} give levels C0L0, C0L1 and C1L0 in chapters C0
        // and C1.
        for (std::size_t c = 0; c < levelsPerChapter.size(); ++c) {
            std::string levels;
            for (int l = 0; l < levelsPerChapter[c]; ++l) {
                const std::string path = "Levels/C" + std::to_string(c) + "L" + std::to_string(l);
                levels += (l ? ", \"" : "\"") + path + "\"";
                std::string waves;
                for (int w = 0; w < waveCount; ++w) {
                    // Each wave has one enemy more than the one before: the defaults give waves of
                    // 3 and 4. MaxCount and the listed Count are the same number, since the loader
                    // reports a MaxCount above the enemies listed.
                    waves += std::string(w ? "," : "") + R"({"MaxCount": )" +
                             std::to_string(enemies + w) +
                             R"(, "MaxTimeWithTarget": 1.5, "TargetEnemyCount": 2,
                                "EnemyTypeModels": [{"EnemyType": "Orc", "Count": )" +
                             std::to_string(enemies + w) + "}]}";
                }
                // The coin tells the levels of a chapter apart: level 0 has 40, level 1 has 41.
                Write(path, R"({"_defaultInGameCoin": )" + std::to_string(40 + l) +
                                R"(, "gridData": "Grids/Level", "_waves": [)" + waves + "]}");
            }
            const std::string chapter = "Chapters/C" + std::to_string(c);
            Write(chapter, R"({"_chapterAnimator": "A", "_levels": [)" + levels + "]}");
            _fields.AllChapters.push_back(chapter);
        }
    }
    void Write(const std::string& path, const std::string& text) {
        // The extension is added here, while chapters and levels refer to each other without it.
        const auto file = _content.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything loads it.
        std::ofstream(file) << text;
    }
    // Uses the key and the JSON form in which a win is saved. The order of the parameters is
    // chapter, endless, level.
    void StoreProgress(int chapter, int endless, int level) {
        Store().SetString(Helpers::ConstHelper::ChapterLevelKey,
                          R"({"ChapterCount":)" + std::to_string(chapter) +
                              R"(,"EndlessChapterCount":)" + std::to_string(endless) +
                              R"(,"LevelCount":)" + std::to_string(level) + "}");
    }

    void OpenScene(int buildIndex = 1) {
        // Set before the scene is built, since the managers may ask for the index as soon as they
        // start.
        _scene.Index = buildIndex;
        // The counter gives each opening its own scene name, Level1, Level2 and so on, so one test
        // can open several scenes.
        LoadScene("Level" + std::to_string(++_loads), [this](Engine::Scene& scene) {
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<LevelInstaller>(_timeline, _scene, _resources, _player);
            _level =
                &scene.CreateObject("LevelManager").AddComponent<Managers::LevelManager>(_fields);
            // The shop listens to the state after the level manager, as in the battle scene.
            auto& camera = scene.CreateObject("Camera");
            camera.AddComponent<Engine::Camera>();
            auto& shop = scene.CreateObject("Shop");
            auto& panel = shop.CreateChild("Panel").AddComponent<Engine::RectTransform>();
            _shop = &shop.AddComponent<Managers::ShopManager>(
                Managers::ShopManager::Fields{}, panel, Managers::ShopManager::Buttons{});
            _game = &scene.CreateObject("GameManager").AddComponent<Managers::GameManager>();
            // Subscribes while the scene is still being built, because the level manager raises
            // its first "waves" line in the first frame.
            Listen();
        });
    }
    void Listen() {
        using Service = Abstracts::Services::ILevelService;
        _level->AddOnWaveUpdated(Service::WaveUpdatedHandler::FromCallable([this](int w, int n) {
            Note("waves " + std::to_string(w) + "/" + std::to_string(n));
        }));
        _level->AddOnCurrentWaveValue(
            Service::CurrentWaveValueHandler::FromCallable([this](GameState s, int w) {
                Note("wave value " + std::string(Enums::ToString(s)) + " " + std::to_string(w));
            }));
        _level->AddOnWaveMaxEnemyCountUpdated(Service::IntHandler::FromCallable(
            [this](int n) { Note("max enemies " + std::to_string(n)); }));
        _level->AddOnNewChapterUnlocked(Service::IntHandler::FromCallable(
            [this](int n) { Note("new chapter " + std::to_string(n)); }));
    }

    void OnGameState(Helpers::Events::GameStateEvent event) {
        Note(std::string("state ") + std::string(Enums::ToString(event.GameState)));
    }
    void Note(std::string line) { _timeline.Lines.push_back(std::move(line)); }
    // Lines noted since the last call.
    std::vector<std::string> Take() {
        // The swap leaves the shared list empty, so a test can also call this just to drop the
        // lines of its setup.
        std::vector<std::string> lines;
        lines.swap(_timeline.Lines);
        return lines;
    }

    Systems::Enemies::EnemySpawnerSetDataSystem& Spawner() {
        return *Rt().GetModule<Engine::Ecs::World>()
                    .GetExistingSystem<Systems::Enemies::EnemySpawnerSetDataSystem>();
    }
    // The listeners run inside this call, so the lines can be read right after it without a frame
    // passing. Setting the state it already has notes nothing.
    void SetState(GameState state) { _game->GameState().SetValue(state); }
    // The wave's enemies are counted alive, as the enemy manager does when told the wave's size.
    void EnemiesAlive(int count) {
        Helpers::Events::EnemyCountUpdateEvent event;
        event.EnemyCount = count;
        EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(event);
    }
    // The last enemy dies and the enemy manager reports the wave's end.
    void ClearWave() {
        // The count has to reach 0 first: a Start with enemies still counted alive begins no wave,
        // which would block the next one.
        EnemiesAlive(0);
        SetState(GameState::CheckWin);
    }
    // From the scene's start to the shop: the game manager's CheckWin 2000 ms in.
    void ReachTheFirstShop() {
        // 125 frames have to cover the 2000 ms, which takes a step of at least 16 ms a frame. The
        // CheckWin has then already been answered with Stop.
        Frames(125);
        ASSERT_EQ(_game->GameState().Value(), GameState::Stop);
    }

    Managers::LevelManager::Fields _fields;
    // These three are set anew by each OpenScene and point into the scene opened last.
    Managers::LevelManager* _level = nullptr;
    Managers::GameManager* _game = nullptr;
    Managers::ShopManager* _shop = nullptr;
    Shop::FakePlayer _player;
    Timeline _timeline;
    FakeScene _scene;

private:
    TempDirectory _content;
    Engine::Resources _resources;
    Helpers::Events::EventBinding<Helpers::Events::GameStateEvent> _binding;
    int _loads = 0;
};

}  // namespace Quillbarrow::Tests::Levels
