/*
 * Drives the first level's tutorial from the wave info list. ProcessStart puts the player
 * controller into tutorial mode, switches the fight button off and starts the steps; BuildStep
 * turns one list entry into a step, or into null when it cannot be played. OnStepsFinished takes
 * back the tutorial mode and opens the shop.
 */
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"

#include <cstdlib>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/Tutorials/FightButtonClickTutorial.h"
#include "Scripts/Concretes/Tutorials/ShopButtonClickTutorial.h"
#include "Scripts/Concretes/Tutorials/WaveCardMoveTutorial.h"

namespace Quillbarrow::Tutorials {

using Abstracts::Services::IShopService;
using Models::WaveInfoModel;

void Level1TutorialController::ProcessStart() {
    // A Stop after a Pause, or the next Stop, finds the tutorial running: it goes on as it is.
    if (IsRunning() || IsDone() || !_playerController || !_shopService || !_gridService || !_time) {
        return;
    }
    _playerController->SetTutorialValue(true);
    // The fight button stays off until its own step turns it on in PrepareButtons, so the wave
    // cannot be started from it before then.
    if (Engine::Button* fight = _shopService->FightButton().GetButton()) {
        fight->SetInteractable(false);
    }
    StartSteps(_waveInfoModels.size());
}

// An entry yields one step even if several flags are set: the card move comes first, then the
// fight button, then the upgrades in table order. With the wizard and buff flags both set, the
// wizard button wins.
Level1TutorialController::Step Level1TutorialController::BuildStep(std::size_t entry,
                                                                   const std::string& field) {
    const WaveInfoModel& model = _waveInfoModels[entry];
    if (model.IsCardMove) {
        if (!AreTargetsPlayable(model.GridIndexs, field + ".GridIndexs")) {
            return nullptr;
        }
        return std::make_unique<WaveCardMoveTutorial>(*_playerController, *this, *_gridService,
                                                      model.GridIndexs);
    }
    // The steps keep references to the tutorial, shop service and time, so these must outlive
    // them.
    const BaseShopButtonTutorial::Services services{*this, *_shopService, *_time,
                                                    _playerController->Camera()};
    if (model.IsFightButtonClick) {
        return std::make_unique<FightButtonClickTutorial>(services);
    }
    using ButtonOf = Abstracts::Uis::BaseButton& (IShopService::*)();
    // Holding member pointers instead of buttons means that only the chosen button's getter is
    // called.
    const std::pair<bool, ButtonOf> upgrades[] = {
        {model.IsArcherButtonClick, &IShopService::ArcherUpgradeButton},
        {model.IsWizardButtonClick, &IShopService::WizardUpgradeButton},
        {model.IsWarriorButtonClick, &IShopService::WarriorUpgradeButton},
        {model.IsRefreshManaButtonClick, &IShopService::ManaSpeedButton},
        {model.IsMoreManaButtonClick, &IShopService::MoreManaButton},
        {model.IsBuffButtonClick, &IShopService::BonusUpgradeButton},
        {model.IsExtraNodeClick, &IShopService::ExtraNodeBuyingButton},
    };
    for (const auto& [isSet, button] : upgrades) {
        if (isSet) {
            return std::make_unique<ShopButtonClickTutorial>(services, (*_shopService.*button)());
        }
    }
    // No flag is set, so there is nothing to point at.
    return nullptr;
}

// Checks the chain in order and stops at the first problem, so one warning is logged for a bad
// list. Each cell must be on the board, open, new to the chain and next to the one before it.
bool Level1TutorialController::AreTargetsPlayable(const std::vector<Engine::Int2>& targets,
                                                  const std::string& field) const {
    const auto reject = [this, &field](const std::string& problem) {
        Engine::Log::Warning("Tutorial \"" + Key() + "\": " + field + " " + problem +
                             "; the step is left out.");
        return false;
    };
    if (targets.empty()) {
        return reject("is empty");
    }
    const Models::NodeGrid& nodes = _gridService->RuntimeNodes();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Engine::Int2 cell = targets[i];
        std::ostringstream where;
        where << '[' << i << "] (" << cell.x << ", " << cell.y << ')';
        const std::string at = where.str();
        const auto* node = nodes.At(cell.x, cell.y);
        if (!node) {
            return reject(at + " is not a cell of the board");
        }
        // A node of another type has no lock to ask about and counts as open.
        const auto* controller = dynamic_cast<const Controllers::NodeController*>(node);
        if (controller && !controller->IsOpen()) {
            return reject(at + " is a locked cell");
        }
        // Compares with all earlier cells, not just the last: (1, 1), (1, 2), (1, 1) fails at
        // index 2.
        for (std::size_t j = 0; j < i; ++j) {
            if (targets[j] == cell) {
                return reject(at + " repeats a cell of the chain");
            }
        }
        // Diagonal neighbours count, as each axis may differ by up to 1: from (2, 3), the cell (3,
        // 4) passes and (4, 3) does not. The first cell has none before it to compare with.
        if (i > 0 &&
            (std::abs(cell.x - targets[i - 1].x) > 1 || std::abs(cell.y - targets[i - 1].y) > 1)) {
            return reject(at + " is no neighbour of the cell before it");
        }
    }
    return true;
}

// Uses the player controller and shop service unchecked, relying on ProcessStart, which starts no
// steps without them.
void Level1TutorialController::OnStepsFinished() {
    SetFingerActive(false);
    _playerController->SetTutorialValue(false);
    // A list that ends without a fight step would leave the shop switched off.
    _shopService->EnableAllButtons();
}

}  // namespace Quillbarrow::Tutorials
