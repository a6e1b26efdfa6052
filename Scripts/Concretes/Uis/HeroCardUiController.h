/*
 * Declares a hero card that is set up in stages. Authored carries the scene's settings, Inject
 * brings the clock, and SetData brings the hero kind and the save service. Until both the clock
 * and a kind are there, the picture stands still; until there is a save service, nothing is loaded
 * or saved. Outside code follows the card through IsSelected and OnSelected.
 */
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ClickEvent.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

namespace Quillbarrow::Uis {

// One hero of the menu's hero panel: its picture cycling through the kind's sprites, its text,
// and a button that chooses or unchooses it. Its own choice is saved under its key.
class HeroCardUiController final : public Engine::Component, public Engine::IInjectable {
public:
    // The card's scene settings. Null widget pointers are allowed: each is checked before use and
    // its part of the card is left out.
    struct Authored {
        int id = 0;
        // The save key of this card's own record; cards sharing one would overwrite each other's
        // choice.
        std::string key;
        Engine::Button* button = nullptr;
        Engine::Image* buttonImage = nullptr;
        Engine::Sprite selectSprite;
        Engine::Sprite unselectSprite;
        Engine::Text* buttonText = nullptr;
        std::string selectText = "Select";
        std::string unselectText = "Selected";
        Engine::Sprite checkSprite;
        Engine::Sprite uncheckSprite;
        Engine::Image* checkUnCheckImage = nullptr;
        Engine::Text* soldierInfo = nullptr;
        Engine::Image* centerImage = nullptr;
        float maxTimer = 0.1f;  // seconds a sprite shows, 0.01 to 1
        Engine::GameObject* fingerImage = nullptr;
        const Engine::SpriteLibrary* sprites = nullptr;
    };

    HeroCardUiController() = default;
    explicit HeroCardUiController(Authored authored);

    void Constructor(Engine::Time& time) { _time = &time; }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &HeroCardUiController::Constructor);
    }

    // Stores both pointers without taking ownership, so they must outlive their use here, then
    // loads the saved choice. A null kind leaves the info text as it was.
    void SetData(ScriptableObjects::SoldierDataContainerSO* soldierData,
                 Abstracts::Services::ISaveLoadService* saveLoadService);
    // With no record under the key, the card becomes unchosen and keeps its authored id.
    void Load();
    void Save();
    void SelectVisual();
    void UnselectVisual();

    [[nodiscard]] Engine::GameObject* FingerImage() const { return _fingerImage.Get(); }
    [[nodiscard]] Engine::Button* Button() const { return _button.Get(); }
    [[nodiscard]] Engine::ReactiveProperty<bool>& IsSelected() { return _isSelected; }
    [[nodiscard]] ScriptableObjects::SoldierDataContainerSO* SoldierData() const {
        return _soldierData;
    }
    [[nodiscard]] const std::string& Key() const { return _authored.key; }

    // Raised by clicks only, after the choice has flipped. Setting IsSelected from code does not
    // raise it, so a listener may change other cards without being called again.
    Engine::MulticastDelegate<HeroCardUiController*> OnSelected;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleOnClicked();

    Authored _authored;
    // Starts as the authored id and is replaced by the saved one in Load.
    int _id = 0;
    Engine::ReactiveProperty<bool> _isSelected{false};
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _fingerImage;
    ScriptableObjects::SoldierDataContainerSO* _soldierData = nullptr;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
    Engine::Time* _time = nullptr;
    Engine::Subscription _selectedSubscription;
    Engine::ClickListener _clickListener;
    float _timer = 0.0f;
    // The sprite to show next, not the one on screen.
    std::size_t _index = 0;
    bool _noSpritesReported = false;
};

}  // namespace Quillbarrow::Uis
