/*
 * Gives a passive card an area effect: its override of HandleOnProcessCompleted uses the injected
 * grid service to find and pop neighbouring cards.
 */
#pragma once

#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Concretes/Controllers/PassiveCardController.h"

namespace Quillbarrow::Controllers {

// Pops the free cards of the 3x3 around its cell.
class BombCardController final : public PassiveCardController {
public:
    void Constructor(Abstracts::Services::IGridService& gridService) {
        _gridService = &gridService;
    }
    void Inject(Engine::Injector& injector) override {
        CardController::Inject(injector);
        injector.Invoke(*this, &BombCardController::Constructor);
    }

protected:
    Engine::Task<> HandleOnProcessCompleted() override;

private:
    Abstracts::Services::IGridService* _gridService = nullptr;
    // Counted in cells to each side of the centre: 1 spans 3 cells per axis, 2 would span 5.
    int _bombRadius = 1;
};

}  // namespace Quillbarrow::Controllers
