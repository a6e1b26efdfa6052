#pragma once

#include <string>
#include <vector>

#include "Engine/Async/CancellationToken.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Resources.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Math/Int2.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Concretes/Controllers/NodeController.h"
#include "Scripts/Concretes/ScriptableObjects/GridDataContainerSO.h"

namespace Quillbarrow::Managers {

// The board: fills it when the level is known, pops the cards of a released chain one after
// another, lets the remaining cards fall and refills the top row, and unlocks the two outer
// rings the shop sells. Every flow runs on the main thread and shares one cancellation source,
// renewed at the end of every chain.
class GridManager final : public Engine::Component,
                          public Engine::IInjectable,
                          public Abstracts::Services::IGridService {
public:
    static constexpr int ChainWaitMilliseconds = 50;
    static constexpr int FallStartMilliseconds = 50;
    static constexpr int FallStepMilliseconds = 5;
    static constexpr float MoveSeconds = 0.1f;

    struct Authored {
        Engine::Int2 loopLength{7, 7};  // columns, rows
        // Row by row from the bottom row up: column x of row y is entry y * columns + x.
        std::vector<Controllers::NodeController*> nodes;
        std::vector<Engine::GameObject*> spawnPoints;  // one per column, above the top row
    };

    GridManager() = default;
    explicit GridManager(Authored authored);

    void Constructor(Abstracts::Services::ILevelService& levelService,
                     Abstracts::Services::ICardService& cardService, Engine::Resources& resources);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &GridManager::Constructor);
    }

    [[nodiscard]] const Models::NodeGrid& RuntimeNodes() const override { return _runtimeNodes; }
    // The board's own cell at a place; null outside the board or where it has no cell.
    [[nodiscard]] Controllers::NodeController* NodeAt(int x, int y) const;
    Engine::Task<> PopTheCardsSpeedAsync(CardList cards) override;
    Engine::Task<> PopTheCardsEnumAsync(CardList cards) override;
    Engine::Task<> BuyingNodeProcess() override;
    [[nodiscard]] bool CanBuyNode() const override { return _nodeBuyingIndex >= 0; }
    [[nodiscard]] int NodeBuyingIndex() const override { return _nodeBuyingIndex; }

    // The cells of the rectangle's outline at that inset: bottom and top rows, then the two
    // side columns without their corners.
    Engine::Task<std::vector<Controllers::NodeController*>> GetRingAsync(int inset);
    Engine::Task<> FallCardsAnimationAsync(int fist, int second, Engine::CancellationToken token);
    void SpawnNewCard();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildGrid();
    void ApplyLayout(const ScriptableObjects::GridDataContainerSO& layout);
    void SetCardToNode(Controllers::CardController& card, Controllers::NodeController& node);
    void SnapCardsToCells();
    // A column's cells skip the places the authored board left without a cell.
    [[nodiscard]] Controllers::NodeController* CellAbove(int x, int y) const;
    [[nodiscard]] Controllers::NodeController* TopCell(int x) const;
    Engine::Task<> StartAsync();
    // Pops one card; a card that failed or went away meanwhile never stays busy in its cell.
    Engine::Task<> PopCard(Controllers::CardController* card, bool paced,
                           std::string_view flowName);
    [[nodiscard]] Engine::Float3 SpawnPosition(int column) const;
    // The board cards of a list, null where an entry is gone or no board card.
    [[nodiscard]] static std::vector<Engine::Ref<Controllers::CardController>> BoardCards(
        const CardList& cards);

    Authored _authored;
    Abstracts::Services::ILevelService* _levelService = nullptr;
    Abstracts::Services::ICardService* _cardService = nullptr;
    Engine::Resources* _resources = nullptr;  // the level names its layout by content path
    Engine::CancellationSource _cancellationTokenSource;
    Engine::Task<> _fallCardsTask;
    int _nodeBuyingIndex = 1;
    Models::NodeGrid _runtimeNodes;  // holds only NodeControllers
};

}  // namespace Quillbarrow::Managers
