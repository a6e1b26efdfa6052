#include "Scripts/Concretes/Controllers/BombCardController.h"

#include "Engine/Async/Async.h"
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
            card->UpOrderSprites();
        }
    }
    if (!taken.empty()) {
        co_await _gridService->PopTheCardsSpeedAsync(std::move(taken));
    }
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
