#include "Scripts/Concretes/Controllers/BombCardController.h"

#include <algorithm>

#include "Engine/Async/Async.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/Controllers/NodeController.h"

namespace Quillbarrow::Controllers {

Engine::Task<> BombCardController::HandleOnProcessCompleted() {
    NodeController* node = Node();
    if (!node || !_gridService) {
        co_return;
    }
    const Engine::Int2 centre = node->Index();
    co_await Engine::Delay(PopDelayMilliseconds);
    const auto& grid = _gridService->RuntimeNodes();
    Abstracts::Services::IGridService::CardList taken;
    float added = 0.0f;
    for (int x = centre.x - _bombRadius; x <= centre.x + _bombRadius; ++x) {
        for (int y = centre.y - _bombRadius; y <= centre.y + _bombRadius; ++y) {
            auto* cell = dynamic_cast<NodeController*>(grid.At(x, y));
            if (!cell || cell->IsEmpty()) {
                continue;
            }
            CardController* card = cell->Card();
            // Cards of a chain being drawn are highlighted; they belong to that chain.
            if (card == this || card->IsBusy() || card->IsHighlighted()) {
                continue;
            }
            taken.emplace_back(card);
            card->SetIsBusy(true);
            const float before = BonusCardController::BonusValue;
            card->UpOrderSprites();
            added += BonusCardController::BonusValue - before;
        }
    }
    // A bonus card the bomb takes raises what the bomb's cards pay, not the shared value that
    // the chain being drawn goes on with.
    BonusCardController::BonusValue = std::max(0.0f, BonusCardController::BonusValue - added);
    for (const auto& ref : taken) {
        static_cast<CardController*>(ref.Get())->Release(ReleasedBonus() + added);
    }
    if (!taken.empty()) {
        co_await _gridService->PopTheCardsSpeedAsync(std::move(taken));
    }
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
