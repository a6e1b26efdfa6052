/*
 * Implements the service interfaces with plain in-memory state that a test can read and set
 * directly. Saves go to a map, the game state is one reactive property shared by the test and the
 * code it drives, and the shop hands out buttons that the test scene created. The shop does not
 * own those buttons, so its slots have to be filled before its methods are called.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Scripts/Abstracts/Services/IGameService.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Services/IShopService.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"

// Stand-ins for the save store, the game state and the shop, for the tutorials' tests.
namespace Quillbarrow::Tests::Tutorials {

// Keeps saved texts by key. Saving an existing key replaces its text, and deleting an unknown key
// does nothing.
class FakeSaveLoad final : public Abstracts::Services::ISaveLoadService {
public:
    [[nodiscard]] bool HasKeyAvailable(std::string_view key) const override {
        // The map compares plain strings, so a string_view has to be copied into a string for the
        // lookup. A key saved with empty text still counts as available.
        return Records.count(std::string(key)) > 0;
    }
    void DeleteData(std::string_view name) override { Records.erase(std::string(name)); }
    [[nodiscard]] Engine::LifetimeToken Lifetime() const override { return _lifetime.Token(); }
    void SaveTextProcess(std::string_view key, const std::string& text) override {
        Records[std::string(key)] = text;
    }
    [[nodiscard]] std::optional<std::string> LoadTextProcess(std::string_view key) const override {
        const auto it = Records.find(std::string(key));
        // Tells a missing key (nullopt) from one that was saved with empty text.
        return it == Records.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    std::map<std::string, std::string> Records;

private:
    Engine::Lifetime _lifetime;
};

class FakeGame final : public Abstracts::Services::IGameService {
public:
    Engine::ReactiveProperty<Enums::GameState>& GameState() override { return State; }
    void SetDefaultInGameValue(int) override {}
    // GameState() returns this same object, so a value set here by a test is what the listeners of
    // the service see.
    Engine::ReactiveProperty<Enums::GameState> State{Enums::GameState::None};
};

// A shop button that counts the clicks that reached it (the purchase, for the shop's buttons).
class FakeShopButton final : public Abstracts::Uis::BaseButton {
public:
    int Clicks = 0;

protected:
    void HandleOnButtonClicked() override { ++Clicks; }
};

// Routes each shop accessor to a slot of Buttons, so a test can address a button by Slot.
class FakeShop final : public Abstracts::Services::IShopService {
public:
    enum Slot { Fight, Warrior, Archer, Wizard, Bonus, MoreMana, ManaSpeed, ExtraNode, Heal, Gem };
    // Must equal the number of Slot values, since it sizes Buttons and bounds the loop that
    // creates them.
    static constexpr int SlotCount = 10;

    [[nodiscard]] Abstracts::Uis::BaseButton& FightButton() override { return *Buttons[Fight]; }
    [[nodiscard]] Abstracts::Uis::BaseButton& WarriorUpgradeButton() override {
        return *Buttons[Warrior];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& ArcherUpgradeButton() override {
        return *Buttons[Archer];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& WizardUpgradeButton() override {
        return *Buttons[Wizard];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& BonusUpgradeButton() override {
        return *Buttons[Bonus];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& MoreManaButton() override {
        return *Buttons[MoreMana];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& ManaSpeedButton() override {
        return *Buttons[ManaSpeed];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& ExtraNodeBuyingButton() override {
        return *Buttons[ExtraNode];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& HealUpgradeButton() override {
        return *Buttons[Heal];
    }
    [[nodiscard]] Abstracts::Uis::BaseButton& GemUpgradeButton() override { return *Buttons[Gem]; }
    void EnableAllButtons() override { SetAll(true); }
    void DisableAllButtons() override { SetAll(false); }

    [[nodiscard]] bool Interactable(Slot slot) const {
        return Buttons[slot]->GetButton()->Interactable();
    }

    // Null until the scene builder fills it, and not owned. The accessors dereference a slot
    // without a check.
    FakeShopButton* Buttons[SlotCount] = {};

private:
    // Goes through the whole array, so all ten slots must be filled, not just those a test uses.
    void SetAll(bool interactable) {
        for (FakeShopButton* button : Buttons) {
            button->GetButton()->SetInteractable(interactable);
        }
    }
};

}  // namespace Quillbarrow::Tests::Tutorials
