/*
 * Drives one hero card: its choice, its look and its animated picture. _isSelected is the centre:
 * loading, clicks and the panel's manager set it, and the subscription made in Awake redraws the
 * button and saves the record. A click also reports the card through OnSelected. Update cycles the
 * sprites independently of the choice.
 */
#include "Scripts/Concretes/Uis/HeroCardUiController.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Models/CardHeroSaveLoadData.h"

namespace Quillbarrow::Uis {

HeroCardUiController::HeroCardUiController(Authored authored)
    : _authored(std::move(authored)),
      _id(_authored.id),
      _button(_authored.button),
      _fingerImage(_authored.fingerImage) {
    _authored.maxTimer = std::clamp(_authored.maxTimer, 0.01f, 1.0f);
}

void HeroCardUiController::SetData(ScriptableObjects::SoldierDataContainerSO* soldierData,
                                   Abstracts::Services::ISaveLoadService* saveLoadService) {
    _soldierData = soldierData;
    _saveLoadService = saveLoadService;
    if (_authored.soldierInfo && soldierData) {
        _authored.soldierInfo->SetText(soldierData->Info());
    }
    // Comes last because Load needs the save service stored above.
    Load();
}

void HeroCardUiController::Load() {
    if (!_saveLoadService) {
        return;
    }
    if (!_saveLoadService->HasKeyAvailable(_authored.key)) {
        _isSelected.SetValue(false);
        return;
    }
    const auto saved =
        _saveLoadService->LoadDataProcess<Models::CardHeroSaveLoadData>(_authored.key);
    // The id is restored before the choice, because setting _isSelected can trigger Save, which
    // writes both.
    _id = saved.Id;
    _isSelected.SetValue(saved.IsSelected);
}

void HeroCardUiController::Save() {
    if (_saveLoadService) {
        _saveLoadService->SaveDataProcess(_authored.key,
                                          Models::CardHeroSaveLoadData{_id, _isSelected.Value()});
    }
}

// The look of a card that is not chosen, named after what a click would do: the button reads
// "Select" by default.
void HeroCardUiController::SelectVisual() {
    if (_authored.buttonImage) {
        _authored.buttonImage->SetSprite(_authored.selectSprite);
    }
    if (_authored.buttonText) {
        _authored.buttonText->SetText(_authored.selectText);
    }
    if (_authored.checkUnCheckImage) {
        _authored.checkUnCheckImage->SetSprite(_authored.uncheckSprite);
        _authored.checkUnCheckImage->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
}

// The look of the chosen card: its button reads "Selected" by default, and a click unchooses it.
void HeroCardUiController::UnselectVisual() {
    if (_authored.buttonImage) {
        _authored.buttonImage->SetSprite(_authored.unselectSprite);
    }
    if (_authored.buttonText) {
        _authored.buttonText->SetText(_authored.unselectText);
    }
    if (_authored.checkUnCheckImage) {
        _authored.checkUnCheckImage->SetSprite(_authored.checkSprite);
        _authored.checkUnCheckImage->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    }
}

void HeroCardUiController::Awake() {
    // For the card's whole life: every value, the current one at once.
    _selectedSubscription = _isSelected.Subscribe([this](bool selected) {
        if (selected) {
            UnselectVisual();
        } else {
            SelectVisual();
        }
        // If this first runs before SetData, Save has no service and writes nothing, so the
        // initial false does not overwrite the stored record.
        Save();
    });
}

void HeroCardUiController::OnEnable() {
    if (_button) {
        _clickListener = _button->OnClick().AddListener([this] { HandleOnClicked(); });
    }
}

void HeroCardUiController::OnDisable() {
    if (_button) {
        _button->OnClick().RemoveListener(_clickListener);
    }
}

void HeroCardUiController::OnDestroy() {
    _selectedSubscription.Dispose();
}

void HeroCardUiController::HandleOnClicked() {
    // Flipped before OnSelected is raised, because the manager reads the new value to decide what
    // to save.
    _isSelected.SetValue(!_isSelected.Value());
    OnSelected.Invoke(this);
}

void HeroCardUiController::Update() {
    if (!_soldierData || !_time) {
        return;
    }
    const auto& sprites = _soldierData->Sprites();
    if (sprites.empty()) {
        if (!_noSpritesReported) {
            Engine::Log::Warning("Hero card \"" + Owner().Name() + "\": the " +
                                 std::string(Enums::ToString(_soldierData->SoldierType())) +
                                 " kind has no _sprites to show.");
            // Limits the warning to once per card; without it every frame would log.
            _noSpritesReported = true;
        }
        return;
    }
    _timer += _time->DeltaTime();
    if (_timer < _authored.maxTimer) {
        return;
    }
    // Time beyond the limit is dropped: with 0.1 and frames of 0.04 the sprite changes on the
    // third frame, at 0.12, and counting restarts from 0.
    _timer = 0.0f;
    // SetData may have brought a shorter list since the last step: index 5 with 4 sprites becomes
    // 1.
    _index %= sprites.size();
    if (_authored.centerImage) {
        _authored.centerImage->SetSprite(sprites[_index]);  // resolved when the kind loaded
    }
    _index = (_index + 1) % sprites.size();
}

}  // namespace Quillbarrow::Uis
