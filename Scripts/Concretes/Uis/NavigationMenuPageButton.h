/*
 * Holds a menu tab's scene references, its saved lock state and its selection. The selection is a
 * reactive property that other code can read and set through IsSelected, and the tab's look
 * follows it, while OnButtonClicked hands listeners the tab that was clicked. Injection has to
 * come before Start, which reads the save service to restore the lock.
 */
#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Float2.h"
#include "Engine/Reactive/MulticastDelegate.h"
#include "Engine/Reactive/ReactiveProperty.h"
#include "Engine/Reactive/Subscription.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Abstracts/Services/ISaveLoadService.h"
#include "Scripts/Abstracts/Uis/BaseButton.h"
#include "Scripts/Concretes/Handlers/CanvasGroupHandler.h"

namespace Quillbarrow::Uis {

// One tab of the menu's tab row. It selects its page, or, when locked and allowed to, unlocks
// itself (remembered under its key) and selects. The selected tab moves and grows, shows its
// label and its page; the others shrink back and hide their pages.
class NavigationMenuPageButton final : public Abstracts::Uis::BaseButton {
public:
    static constexpr float MoveSeconds = 0.5f;

    // The references used for display are checked before use, and an empty one leaves out its
    // part.
    struct Fields {
        // The lock and click state are saved under this key; when it is empty, nothing is loaded
        // or saved.
        std::string key;
        bool isLocked = false;
        // When false, clicks are ignored, whether the tab is locked or not.
        bool canClicked = true;
        // Only the starting value; _isSelected holds the current one and this field is not
        // updated.
        bool isSelected = false;
        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Float2 selectPosition{};
        Engine::Float2 unselectPosition{};
        float selectScale = 1.0f;
        float unselectScale = 1.0f;
        Engine::Ref<Engine::Text> displayText;
        Engine::Ref<Engine::Image> iconImage;
        // An invalid sprite leaves the icon's present picture in place.
        Engine::Sprite selectedIcon;
        Engine::Sprite unSelectedIcon;
        Engine::Ref<Engine::Image> lockImage;
        Engine::Ref<Engine::Component> enableDisableMonoScript;
        Engine::Ref<Handlers::CanvasGroupHandler> canvasGroupHandler;
        Engine::Ref<Engine::Image> fingerImage;
    };

    explicit NavigationMenuPageButton(Fields fields)
        : _fields(std::move(fields)), _isSelected(_fields.isSelected) {}

    void Constructor(Abstracts::Services::ISaveLoadService& saveLoadService) {
        _saveLoadService = &saveLoadService;
    }
    void Inject(Engine::Injector& injector) override {
        BaseButton::Inject(injector);
        injector.Invoke(*this, &NavigationMenuPageButton::Constructor);
    }

    [[nodiscard]] Engine::Button* Button() const { return GetButton(); }
    [[nodiscard]] Engine::Image* FingerImage() const { return _fields.fingerImage.Get(); }
    [[nodiscard]] Engine::ReactiveProperty<bool>& IsSelected() { return _isSelected; }
    [[nodiscard]] bool CanClicked() const { return _fields.canClicked; }
    // Not saved here: the value reaches the save only when a click unlocks the tab.
    void SetCanClicked(bool canClicked) { _fields.canClicked = canClicked; }
    [[nodiscard]] bool IsLocked() const { return _fields.isLocked; }

    // Raised when a click selects the tab.
    Engine::MulticastDelegate<NavigationMenuPageButton*> OnButtonClicked;

protected:
    void Start() override;
    void OnDestroy() override;
    void HandleOnButtonClicked() override;

private:
    void Load();
    void ShowLock();
    void Select();
    void ShowSelected(bool selected);
    void MoveTo(Engine::Float2 position, float scale);

    Fields _fields;
    // Declared after _fields because its initializer reads _fields.isSelected, and members are
    // constructed in declaration order.
    Engine::ReactiveProperty<bool> _isSelected;
    Engine::Subscription _selection;
    // Both tweens are kept so that a new choice or OnDestroy can kill them.
    Engine::Tween _move;
    Engine::Tween _scale;
    Abstracts::Services::ISaveLoadService* _saveLoadService = nullptr;
};

}  // namespace Quillbarrow::Uis
