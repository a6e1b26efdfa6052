/*
 * Builds a small shop scene in which the real ShopManager and button components run against fake
 * services. ShopInstaller binds the members of one ShopServices to the interfaces they implement,
 * so a test can set a balance or a game state on _services and see the shop react. A test calls
 * Build first, because the shop, panel and button pointers are set there; after that it advances
 * frames to let slides and delayed checks run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Scheduler.h"
#include "Engine/Di/Container.h"
#include "Engine/Di/Installer.h"
#include "Engine/Di/SceneContext.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Tests/Scripts/Chain/ChainFakes.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests::Shop {

using Enums::GameState;

// Lets a test drive the game state through State. Inside the class the method GameState hides the
// type of that name, which is why the type is written as Enums::GameState.
class FakeGame final : public Abstracts::Services::IGameService {
public:
    Engine::ReactiveProperty<Enums::GameState>& GameState() override { return State; }
    void SetDefaultInGameValue(int) override {}
    Engine::ReactiveProperty<Enums::GameState> State{Enums::GameState::None};
};

// Keeps a working in-game balance in Coins, the currency the shop spends. Menu coins and gems
// share one dummy property, and changes to them are ignored or refused.
class FakeWallet final : public Abstracts::DataContainers::IPlayerDataContainer {
public:
    Engine::ReactiveProperty<int>& InGameCoin() override { return Coins; }
    Engine::ReactiveProperty<int>& MenuCoin() override { return _other; }
    Engine::ReactiveProperty<int>& Gem() override { return _other; }
    float MaxHealth() const override { return 100.0f; }
    void IncreaseInGameCoin(int value) override { Coins.SetValue(Coins.Value() + value); }
    void IncreaseInMenuCoin(int) override {}
    void IncreaseGem(int) override {}
    // A purchase may use the last coin: with 110 coins a price of 110 leaves 0 and succeeds. With
    // 109 it is refused and Coins is not touched, so its subscribers hear nothing.
    bool DecreaseInGameCoin(int value) override {
        if (Coins.Value() - value < 0) {
            return false;
        }
        Coins.SetValue(Coins.Value() - value);
        return true;
    }
    bool DecreaseInMenuCoin(int) override { return false; }
    bool DecreaseGem(int) override { return false; }
    void SetInGameCoin(int value) override { Coins.SetValue(value); }
    void Init(Abstracts::Services::ISaveLoadService&) override {}

    Engine::ReactiveProperty<int> Coins{0};

private:
    Engine::ReactiveProperty<int> _other{0};
};

// The mana tables and what the shop asks of the chain input, as lines.
class FakePlayer final : public Abstracts::Controllers::IPlayerController {
public:
    // The cast cuts toward zero, so a move to -7.5 would be listed as "move -7".
    void DoMoveYDirection(float y) override { Calls.push_back("move " + std::to_string(int(y))); }
    // Mind the direction: true is logged as "touch off", and it is what the shop passes when it
    // opens.
    void CanTouchOrNot(bool value) override { Calls.push_back(value ? "touch off" : "touch on"); }
    void CheckInput() override {}
    void ManaProcess() override {}
    void InputDownProcess() override {}
    void InputUpProcess() override {}
    bool IsInputUp() const override { return false; }
    Engine::Camera* Camera() const override { return nullptr; }
    // A reference cannot be null, so there is no empty value to return; throwing makes an
    // unexpected call show up at once.
    Abstracts::Inputs::IInputReader& InputReader() const override { throw std::logic_error(""); }
    Engine::LayerMask LayerMask() const override { return {}; }
    void SetTutorialValue(bool) override {}
    // Follows the number of levels and not the level reached: three levels give 40.
    float MaxMana() const override { return 10.0f * static_cast<float>(ManaLevels + 1); }
    Engine::ReactiveProperty<float>& CurrentMana() override { return Mana; }
    // Levels count from 0, so with ManaLevels at 3 the levels 0 and 1 can still rise and level 2
    // is the last. That allows two purchases, matching the two non-zero prices in Build's default
    // table.
    bool CanManaUpgradeable() const override { return Level < ManaLevels - 1; }
    bool CanManaSpeedUpgradeable() const override { return SpeedLevel < SpeedLevels - 1; }
    void IncreaseManaLevel() override { ++Level; }
    void IncreaseManaSpeedLevel() override { ++SpeedLevel; }
    int ManaLevel() const override { return Level; }
    int ManaSpeedLevel() const override { return SpeedLevel; }
    Engine::ReactiveProperty<float>& CurrentManaSpeed() override { return Speed; }
    const CardList& SelectedCards() const override { return _none; }
    bool IsInputDown() const override { return false; }
    void NegativeCardProcess() override {}
    void NegativeInputs() override {}
    void SetManaToFull() override { Calls.push_back("mana full"); }

    std::vector<std::string> Calls;
    Engine::ReactiveProperty<float> Mana{0.0f};
    Engine::ReactiveProperty<float> Speed{1.0f};
    // These limits are independent of the price tables given to Build, so a table can run out
    // while the player could still upgrade.
    int ManaLevels = 3;
    int SpeedLevels = 3;
    int Level = 0;
    int SpeedLevel = 0;

private:
    CardList _none;
};

// The fakes behind one shop. sound must stay declared before cards, which is constructed from it.
struct ShopServices {
    FakeGame game;
    Chain::FakeSound sound;
    FakeWallet wallet;
    FakePlayer player;
    Chain::FakeGrid grid;
    Chain::FakeCardService cards{sound};
};

// Binds the fixture's own fakes by reference, so the shop and the test work on the same objects.
// The ShopServices has to outlive this installer.
class ShopInstaller final : public Engine::Installer {
public:
    explicit ShopInstaller(ShopServices& services) : _services(services) {}
    void InstallBindings(Engine::Container& container) override {
        using namespace Abstracts::Services;
        container.BindInstance<IGameService>(_services.game);
        container.BindInstance<ISoundService>(_services.sound);
        container.BindInstance<Abstracts::DataContainers::IPlayerDataContainer>(_services.wallet);
        container.BindInstance<Abstracts::Controllers::IPlayerController>(_services.player);
        container.BindInstance<IGridService>(_services.grid);
        container.BindInstance<ICardService>(_services.cards);
    }

private:
    ShopServices& _services;
};

// A shop panel with its ten buttons on the fakes.
class ShopFixture : public RuntimeFixture {
protected:
    static constexpr Engine::Float2 Open{0.0f, 0.0f};
    // Out of sight: the panel is 500 high with its pivot at the bottom, so at -700 its top lies at
    // -200, still 200 under the screen's edge.
    static constexpr Engine::Float2 Closed{0.0f, -700.0f};

    // The scheduler and tween modules are in place before Build loads a scene. The warrior is
    // loaded here and not in Build, so that a test can raise its level first.
    ShopFixture() : _resources(Engine::Resources::DefaultContentRoot()) {
        Rt().EmplaceModule<Engine::Scheduler>();
        Rt().EmplaceModule<Engine::TweenManager>();
        // This fixture's own copy: levels bought here stay here.
        _warrior = _resources.Load<ScriptableObjects::SoldierDataContainerSO>(
            "SoldierDataContainers/HumanWarrior");
    }

    // Entry n of the mana and speed tables is the price of reaching level n. The player starts at
    // level 0, so entry 0 is not charged and the first purchase costs 30 or 20. The ring table is
    // used from its end: 60 first, then 120 from entry 0.
    void Build(std::vector<int> manaPrices = {0, 30, 60},
               std::vector<int> speedPrices = {0, 20, 40},
               std::vector<int> ringPrices = {120, 60}) {
        LoadScene("Shop", [=, this](Engine::Scene& scene) {
            // The context and its installer come first, since the components added later depend on
            // the bound services.
            auto& context = scene.CreateObject("SceneContext");
            context.AddComponent<Engine::SceneContext>(scene);
            context.AddComponent<ShopInstaller>(_services);
            auto& camera = scene.CreateObject("Camera");
            camera.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
            camera.AddComponent<Engine::Camera>().SetOrthographicSize(8.0f);
            auto& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Engine::Canvas>();
            auto& panel = canvas.CreateChild("ShopPanel");
            _panel = &panel.AddComponent<Engine::RectTransform>();
            // With anchors and pivot both at the bottom middle, an anchored y of 0 puts the
            // panel's lower edge on the canvas's lower edge.
            _panel->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
            _panel->SetPivot({0.5f, 0.0f});  // as the battle scene lays it out
            // The width of 400 is a starting value that ShopManager replaces with the screen's
            // width, held between MinWidth and MaxWidth. The height of 500 stays.
            _panel->SetSizeDelta({400.0f, 500.0f});
            _panel->SetAnchoredPosition(Closed);
            Managers::ShopManager::Buttons buttons;
            buttons.Fight = &AddButton<Uis::FightButton>(panel, "Fight");
            // Warrior is the one upgrade button given a model; the others are built without one
            // and show "MAX".
            buttons.Warrior = &AddButton<Uis::SoldierUpgradeButton>(panel, "Warrior", _warrior);
            buttons.Archer = &AddButton<Uis::SoldierUpgradeButton>(panel, "Archer");
            buttons.Wizard = &AddButton<Uis::SoldierUpgradeButton>(panel, "Wizard");
            buttons.MoreMana = &AddButton<Uis::MoreManaButton>(panel, "MoreMana", manaPrices);
            buttons.ManaSpeed = &AddButton<Uis::ManaSpeedButton>(panel, "ManaSpeed", speedPrices);
            buttons.ExtraNode =
                &AddButton<Uis::ExtraNodeBuyingButton>(panel, "ExtraNode", ringPrices);
            buttons.Bonus = &AddButton<Uis::SoldierUpgradeButton>(panel, "Bonus");
            buttons.Heal = &AddButton<Uis::SoldierUpgradeButton>(panel, "Heal");
            buttons.Gem = &AddButton<Uis::SoldierUpgradeButton>(panel, "Gem");
            _buttons = buttons;
            Managers::ShopManager::Fields fields;
            fields.MinWidth = 300.0f;
            fields.MaxWidth = 500.0f;
            fields.OpenPosition = Open;
            fields.ClosedPosition = Closed;
            // Created last because it takes the finished panel and buttons.
            _shop = &scene.CreateObject("ShopManager")
                         .AddComponent<Managers::ShopManager>(fields, *_panel, buttons);
        });
    }

    // Puts the widget parts on the object before T, so that T finds its Engine::Button there. The
    // two are separate components, so T can be destroyed while the widget stays. Further arguments
    // go to T's constructor: a price table, a soldier model or nothing.
    template <class T, class... Args>
    T& AddButton(Engine::GameObject& panel, const char* name, Args&&... args) {
        auto& object = panel.CreateChild(name);
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>();
        auto& priceText = object.CreateChild("Price").AddComponent<Engine::Text>();
        T& button = object.AddComponent<T>(std::forward<Args>(args)...);
        // The call is compiled just for types derived from BaseShopButton; for another type the
        // Price child exists but is not linked.
        if constexpr (std::is_base_of_v<Abstracts::Uis::BaseShopButton, T>) {
            button.SetPriceText(priceText);
        }
        return button;
    }

    [[nodiscard]] static bool Clickable(const Abstracts::Uis::BaseButton* button) {
        return button->GetButton()->Interactable();
    }
    [[nodiscard]] static std::string PriceOf(const Abstracts::Uis::BaseShopButton* button) {
        return button->PriceText()->GetText();
    }
    // Advances time by whole milliseconds of 60 fps frames.
    void Milliseconds(int ms) { Frames(ms * 60 / 1000); }

    Engine::Resources _resources;
    ShopServices _services;
    // Raw pointers into the loaded scene, set by Build and usable while the objects they point to
    // live.
    Managers::ShopManager* _shop = nullptr;
    Managers::ShopManager::Buttons _buttons;
    Engine::RectTransform* _panel = nullptr;
    // Shared with the Warrior button, so a level raised by a test and one bought by a click land
    // in the same object.
    std::shared_ptr<ScriptableObjects::SoldierDataContainerSO> _warrior;
};

}  // namespace Quillbarrow::Tests::Shop
