/*
 * Runs a menu tab around one reactive flag. Start restores the saved lock, shows it and subscribes
 * to the flag. A click may unlock the tab and save that, then sets the flag, and the subscription
 * redraws label, icon, position, scale and page. Clearing the flag from outside redraws the tab as
 * unselected by the same path.
 */
#include "Scripts/Concretes/Uis/NavigationMenuPageButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/UiTweens.h"
#include "Scripts/Concretes/Models/PageButtonDataModel.h"

namespace Quillbarrow::Uis {

void NavigationMenuPageButton::Start() {
    Load();
    ShowLock();
    _selection = _isSelected.Subscribe([this](bool selected) { ShowSelected(selected); });
}

void NavigationMenuPageButton::OnDestroy() {
    // The callback captures this, so it must not outlive the tab.
    _selection.Dispose();
    _move.Kill();
    _scale.Kill();
}

void NavigationMenuPageButton::Load() {
    // Without a service, a key or a saved entry, the lock and click values given at construction
    // stand.
    if (!_saveLoadService || _fields.key.empty() ||
        !_saveLoadService->HasKeyAvailable(_fields.key)) {
        return;
    }
    const Models::PageButtonDataModel fallback{_fields.isLocked, _fields.canClicked};
    const auto saved =
        _saveLoadService->LoadDataProcess<Models::PageButtonDataModel>(_fields.key, fallback);
    _fields.isLocked = saved.IsLock;
    _fields.canClicked = saved.CanClicked;
}

void NavigationMenuPageButton::ShowLock() {
    Engine::Image* lock = _fields.lockImage.Get();
    if (!lock) {
        return;
    }
    lock->Owner().SetActive(_fields.isLocked);
    // The icon takes the lock's place, so just one of the two objects is active. A tab without a
    // lock image leaves its icon's visibility alone.
    if (Engine::Image* icon = _fields.iconImage.Get()) {
        icon->Owner().SetActive(!_fields.isLocked);
    }
}

void NavigationMenuPageButton::HandleOnButtonClicked() {
    // Clicking the selected tab does nothing, so OnButtonClicked is not raised again for it.
    if (_isSelected.Value() || !_fields.canClicked) {
        return;
    }
    if (_fields.isLocked) {
        _fields.isLocked = false;
        if (_saveLoadService && !_fields.key.empty()) {
            _saveLoadService->SaveDataProcess(
                _fields.key, Models::PageButtonDataModel{false, _fields.canClicked});
        }
        ShowLock();
    }
    Select();
}

void NavigationMenuPageButton::Select() {
    // Set before the delegate is raised, so listeners find this tab already selected.
    _isSelected.SetValue(true);
    OnButtonClicked.Invoke(this);
    if (_soundService) {
        _soundService->Play(Enums::SoundName::ButtonClick);
    }
}

void NavigationMenuPageButton::ShowSelected(bool selected) {
    if (Engine::Text* label = _fields.displayText.Get()) {
        label->Owner().SetActive(selected);
    }
    Engine::Image* icon = _fields.iconImage.Get();
    const Engine::Sprite& look = selected ? _fields.selectedIcon : _fields.unSelectedIcon;
    if (icon && look.IsValid()) {
        icon->SetSprite(look);
    }
    if (Engine::Component* other = _fields.enableDisableMonoScript.Get()) {
        other->SetEnabled(selected);
        // This button and the other component swap: one is enabled when the other is not.
        SetEnabled(!selected);
    }
    MoveTo(selected ? _fields.selectPosition : _fields.unselectPosition,
           selected ? _fields.selectScale : _fields.unselectScale);
    if (Handlers::CanvasGroupHandler* page = _fields.canvasGroupHandler.Get()) {
        if (selected) {
            page->FadeIn();
        } else {
            page->FadeOut();
        }
    }
}

void NavigationMenuPageButton::MoveTo(Engine::Float2 position, float scale) {
    Engine::RectTransform* rect = _fields.rectTransform.Get();
    if (!rect) {
        return;
    }
    // A choice made while the last one is still moving takes over from where the tab stands.
    _move.Kill();
    _scale.Kill();
    _move = Engine::UiTweens::AnchorPos(*rect, position, MoveSeconds);
    _scale = Engine::Tweens::Scale(rect->GetTransform(), scale, MoveSeconds);
}

}  // namespace Quillbarrow::Uis
