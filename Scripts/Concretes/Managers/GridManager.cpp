/*
 * Runs the card board: it builds the grid from authored cells, applies the level's layout, lets
 * cards fall into empty cells and deals new ones at the top. Chains and bombs come in as card
 * lists whose cards are first released, then popped one by one. A finished chain renews the shared
 * cancellation token and starts a new fall, so an older fall or card move stops instead of
 * competing with it. Buying cells works ring by ring on the same grid.
 */
#include "Scripts/Concretes/Managers/GridManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "Engine/Async/Async.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Controllers/BonusCardController.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::Managers {

using Controllers::CardController;
using Controllers::NodeController;

namespace {

// Two 32-bit numbers of up to 11 characters, 4 characters of punctuation and the terminator make
// 27 bytes, so 32 are enough.
std::string Pair(Engine::Int2 value) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d)", value.x, value.y);
    return text;
}

}  // namespace

GridManager::GridManager(Authored authored) : _authored(std::move(authored)) {}

void GridManager::Constructor(Abstracts::Services::ILevelService& levelService,
                              Abstracts::Services::ICardService& cardService,
                              Engine::Resources& resources) {
    _levelService = &levelService;
    _cardService = &cardService;
    _resources = &resources;
}

// The downcast holds because BuildGrid stores only NodeController pointers in the grid. The result
// is null where the board has a hole, so callers check it.
NodeController* GridManager::NodeAt(int x, int y) const {
    return static_cast<NodeController*>(_runtimeNodes.At(x, y));
}

void GridManager::Awake() {
    // Built here rather than in Start, because the start flow's layout and fall work on the
    // finished grid.
    BuildGrid();
}

void GridManager::Start() {
    Engine::Forget(StartAsync(), "GridManager.StartAsync");
}

void GridManager::OnDestroy() {
    // Ends the level wait, a running fall and the card moves, which are all bound to this token.
    _cancellationTokenSource.Cancel();
}

void GridManager::BuildGrid() {
    const std::string where = "GridManager on \"" + Owner().Name() + "\": ";
    if (_authored.nodes.empty()) {
        Engine::Log::Warning("Nodes count equal to zero!");
        return;
    }
    const int columns = _authored.loopLength.x;
    const int rows = _authored.loopLength.y;
    if (columns < 1 || rows < 1) {
        Engine::Log::Warning(where + "_loopLength " + Pair(_authored.loopLength) +
                             " must be at least 1 by 1; no board is built.");
        return;
    }
    // Each factor is widened before the multiplication, so a large board size does not overflow
    // int.
    const std::size_t expected = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    if (_authored.nodes.size() != expected) {
        Engine::Log::Warning(where + "_nodes holds " + std::to_string(_authored.nodes.size()) +
                             " cells but _loopLength asks for " + std::to_string(columns) + "x" +
                             std::to_string(rows) + "; missing cells stay out of play.");
    }
    if (_authored.spawnPoints.size() < static_cast<std::size_t>(columns)) {
        Engine::Log::Warning(where + "_spawnPoints holds " +
                             std::to_string(_authored.spawnPoints.size()) + " points for " +
                             std::to_string(columns) +
                             " columns; a column without one gets its new cards at its top cell.");
    }
    _runtimeNodes = Models::NodeGrid(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Cells are authored row by row, with row 0 at the bottom. With 5 columns, x 2 and y 3
            // give index 17; if only 17 cells were authored, that place stays null.
            const std::size_t i = static_cast<std::size_t>(y * columns + x);
            NodeController* node = i < _authored.nodes.size() ? _authored.nodes[i] : nullptr;
            if (node) {
                node->SetIndexValue(x, y);
                _runtimeNodes.Set(x, y, node);
            }
        }
    }
}

void GridManager::ApplyLayout(const ScriptableObjects::GridDataContainerSO& layout) {
    std::vector<Models::NodeDataModel> models = layout.GetNodeDataModels();
    const std::size_t count = _authored.nodes.size();
    if (models.size() > count) {
        Engine::Log::Warning(layout.File() + ": _nodeDataModels holds " +
                             std::to_string(models.size()) + " entries for a board of " +
                             std::to_string(count) + " cells; the extra entries are left out.");
        // Cutting the list keeps every index in the loop below within _authored.nodes.
        models.resize(count);
    }
    // BuildGrid may have refused a column count below 1, and this value is used as a divisor
    // below.
    const int columns = std::max(1, _authored.loopLength.x);
    for (std::size_t i = 0; i < models.size(); ++i) {
        NodeController* node = _authored.nodes[i];
        if (!node) {
            continue;
        }
        // Bombs find cells by the stored index and chains by their place: the two must agree.
        const Engine::Int2 place{static_cast<int>(i) % columns, static_cast<int>(i) / columns};
        if (models[i].Index != place) {
            Engine::Log::Warning(layout.File() + ": _nodeDataModels[" + std::to_string(i) +
                                 "].Index is " + Pair(models[i].Index) +
                                 " but the cell stands at " + Pair(place) + "; using " +
                                 Pair(place) + ".");
            models[i].Index = place;
        }
        node->SetData(models[i]);
    }
}

Engine::Task<> GridManager::StartAsync() {
    if (!_levelService || !_cardService || !_resources) {
        Engine::Log::Error("GridManager on \"" + Owner().Name() +
                           "\" was not given its services; its scene needs a scene context.");
        co_return;
    }
    // The level may be chosen after this scene starts, so it is polled once a frame. Destroying
    // the board cancels the wait.
    while (!_levelService->CurrentLevel()) {
        co_await Engine::NextFrame(_cancellationTokenSource.Token());
    }
    const ScriptableObjects::LevelDataContainerSO& level = *_levelService->CurrentLevel();
    if (!level.GridData().empty()) {
        ApplyLayout(*_resources->Load<ScriptableObjects::GridDataContainerSO>(level.GridData()));
    } else {
        Engine::Log::Warning(level.File() +
                             ": gridData names no board layout; every cell stays as authored.");
    }
    _fallCardsTask = FallCardsAnimationAsync(FallStartMilliseconds, FallStepMilliseconds,
                                             _cancellationTokenSource.Token());
    co_await _fallCardsTask;
}

// Falls back in steps: the column's spawn point, then its top cell, then the origin if the column
// has no cells.
Engine::Float3 GridManager::SpawnPosition(int column) const {
    const auto index = static_cast<std::size_t>(column);
    if (index < _authored.spawnPoints.size() && _authored.spawnPoints[index]) {
        return _authored.spawnPoints[index]->GetTransform().Position();
    }
    const NodeController* top = TopCell(column);
    return top ? top->Transform().Position() : Engine::Float3{};
}

// Links card and cell both ways, then moves the card there. The cell the card came from is not
// cleared; a caller that moves a card between cells must do that itself.
void GridManager::SetCardToNode(CardController& card, NodeController& node) {
    node.SetCurrentCard(&card);
    card.SetCurrentNode(&node);
    // The earlier move is stopped first, or two tweens would pull the same card to different
    // places.
    card.MoveTween().Kill();
    card.MoveTween() =
        Engine::Tweens::Move(card.Transform(), node.Transform().Position(), MoveSeconds)
            .BindTo(_cancellationTokenSource.Token());
}

void GridManager::SnapCardsToCells() {
    for (int x = 0; x < _runtimeNodes.Columns(); ++x) {
        for (int y = 0; y < _runtimeNodes.Rows(); ++y) {
            NodeController* node = NodeAt(x, y);
            if (!node || node->IsEmpty()) {
                continue;
            }
            CardController* card = node->Card();
            // A card still moving is left to finish, since its tween already ends at a cell.
            if (!card->MoveTween().IsActive()) {
                card->Transform().SetPosition(node->Transform().Position());
            }
        }
    }
}

// Skips holes, so a card can fall across a gap in its column. It returns the nearest cell whether
// or not that cell holds a card.
NodeController* GridManager::CellAbove(int x, int y) const {
    for (int above = y + 1; above < _runtimeNodes.Rows(); ++above) {
        if (NodeController* node = NodeAt(x, above)) {
            return node;
        }
    }
    return nullptr;
}

NodeController* GridManager::TopCell(int x) const {
    for (int y = _runtimeNodes.Rows() - 1; y >= 0; --y) {
        if (NodeController* node = NodeAt(x, y)) {
            return node;
        }
    }
    return nullptr;
}

// Deals at most one card to each column, and only where the top cell is empty.
void GridManager::SpawnNewCard() {
    for (int x = 0; x < _runtimeNodes.Columns(); ++x) {
        NodeController* node = TopCell(x);
        if (!node || !node->IsEmpty()) {
            continue;
        }
        const Models::CardDataModel drawn = _cardService->GetNewCard();
        if (!drawn.NewCard) {
            return;  // the deck gives nothing; the reason is logged there
        }
        // The card gets its data and start position before SetCardToNode, because the move begins
        // from where the card stands.
        drawn.NewCard->SetSoldierDataToCard(drawn.Data);
        drawn.NewCard->Transform().SetPosition(SpawnPosition(x));
        SetCardToNode(*drawn.NewCard, *node);
    }
}

// The first number is the wait in milliseconds before anything moves, the second the wait after
// each single drop.
Engine::Task<> GridManager::FallCardsAnimationAsync(int fist, int second,
                                                    Engine::CancellationToken token) {
    try {
        // A move cut short by an earlier token renewal leaves its card between cells.
        SnapCardsToCells();
        co_await Engine::Delay(fist, token);
        const int columns = _runtimeNodes.Columns();
        const int rows = _runtimeNodes.Rows();
        // As many passes as rows are enough to fill a column while the deck gives cards. An empty
        // column of 4 gets a card at the top in pass 1; each later pass shifts its cards down one
        // cell and deals another, so it is full after pass 4.
        for (int pass = 0; pass < rows; ++pass) {
            for (int x = 0; x < columns; ++x) {
                // Going upwards lets a whole stack drop in one pass: the cell just emptied is the
                // next one to be filled from above.
                for (int y = 0; y + 1 < rows; ++y) {
                    NodeController* lower = NodeAt(x, y);
                    NodeController* upper = CellAbove(x, y);
                    if (!lower || !upper || !lower->IsEmpty() || upper->IsEmpty()) {
                        continue;
                    }
                    SetCardToNode(*upper->Card(), *lower);
                    // Cleared before the wait, so code that runs during it finds the card in one
                    // cell only.
                    upper->SetCurrentCard(nullptr);
                    co_await Engine::Delay(second, token);
                }
                const NodeController* top = TopCell(x);
                if (top && top->IsEmpty()) {
                    // Serves every column with an empty top cell, not just this one, so later
                    // columns may already be dealt when their turn comes.
                    SpawnNewCard();
                }
            }
            co_await Engine::EndOfFrame(token);
        }
    } catch (const Engine::OperationCanceledException&) {
        Engine::Log::Info("FallCardsAnimationAsync was cancelled.");
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string("FallCardsAnimationAsync failed: ") + failure.what());
    }
}

// Errors stop here, so one failing card does not keep the caller from popping the rest.
Engine::Task<> GridManager::PopCard(CardController* target, bool paced, std::string_view flowName) {
    const Engine::Ref<CardController> card = target;
    bool failed = false;
    try {
        // Two plain awaits: g++ 12 runs a task awaited through ?: twice.
        if (paced) {
            co_await card->DestroyMeAsync();
        } else {
            co_await card->DestroyMeFasterAsync();
        }
    } catch (const Engine::OperationCanceledException&) {
        // The card's object went away during its pop.
    } catch (const std::exception& failure) {
        Engine::Log::Error(std::string(flowName) + " failed: " + failure.what());
        failed = true;
    }
    // The card may have gone during the wait, so it is looked up again before it is removed
    // without animation.
    if (failed && CardController::Exists(card.Get())) {
        card->DestroyMeImmediately();
    }
}

// Keeps length and order. An entry that is gone or is not a CardController becomes null, and the
// callers skip it through their Exists check.
std::vector<Engine::Ref<CardController>> GridManager::BoardCards(const CardList& cards) {
    std::vector<Engine::Ref<CardController>> found;
    for (const auto& ref : cards) {
        found.emplace_back(dynamic_cast<CardController*>(ref.Get()));
    }
    return found;
}

Engine::Task<> GridManager::PopTheCardsEnumAsync(CardList list) {
    // Returns before the bonus is spent and the token renewed, so an empty chain changes nothing.
    if (list.empty()) {
        co_return;
    }
    const std::vector<Engine::Ref<CardController>> cards = BoardCards(list);
    // What the chain pays with is fixed now, whatever happens on the board before it pops; the
    // bonus is spent with it.
    const float bonus = Controllers::BonusCardController::BonusValue;
    Controllers::BonusCardController::BonusValue = 0.0f;
    // All cards are marked busy and released before the first wait, so the whole chain is settled
    // even if it is disturbed while popping.
    for (const Engine::Ref<CardController>& card : cards) {
        if (CardController::Exists(card.Get())) {
            card->SetIsBusy(true);
            card->Release(bonus);
        }
    }
    bool paced = true;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (CardController::Exists(cards[i].Get())) {
            co_await PopCard(cards[i].Get(), true, "PopTheCardsEnumAsync");
        }
        // No wait follows the last card: a chain of 3 has 2 waits. If the first is cancelled, the
        // second is skipped and the remaining cards still pop.
        if (!paced || i + 1 == cards.size()) {
            continue;
        }
        bool cancelled = false;
        try {
            co_await Engine::Delay(ChainWaitMilliseconds, _cancellationTokenSource.Token());
        } catch (const Engine::OperationCanceledException&) {
            cancelled = true;
        }
        if (cancelled) {
            // Another chain ended and renewed the board's token: the rest of this chain still
            // pops (it was paid for), without the remaining waits.
            Engine::Log::Info("PopTheCardsEnumAsync was cancelled.");
            paced = false;
        }
    }
    // Renewed before the new fall takes its token. The older fall and any moves bound to the old
    // token stop, and the new fall begins by snapping resting cards to their cells.
    _cancellationTokenSource.Renew();
    _fallCardsTask = FallCardsAnimationAsync(FallStartMilliseconds, FallStepMilliseconds,
                                             _cancellationTokenSource.Token());
    co_await _fallCardsTask;
}

Engine::Task<> GridManager::PopTheCardsSpeedAsync(CardList list) {
    const std::vector<Engine::Ref<CardController>> cards = BoardCards(list);
    // Read but not reset, unlike in PopTheCardsEnumAsync, and no fall is started from here.
    const float bonus = Controllers::BonusCardController::BonusValue;
    for (const Engine::Ref<CardController>& card : cards) {
        // A bomb releases what it takes with its own chain's bonus.
        if (CardController::Exists(card.Get()) && !card->IsReleased()) {
            card->SetIsBusy(true);
            card->Release(bonus);
        }
    }
    for (const Engine::Ref<CardController>& card : cards) {
        if (CardController::Exists(card.Get())) {
            co_await PopCard(card.Get(), false, "PopTheCardsSpeedAsync");
        }
    }
}

// Collects the border of the board, moved inwards by inset cells. On a 6 by 6 board with inset 1,
// the rows y 1 and y 4 give 8 cells and the sides at y 2 and 3 give 4 more, 12 in all. Holes are
// left out.
Engine::Task<std::vector<NodeController*>> GridManager::GetRingAsync(int inset) {
    std::vector<NodeController*> ring;
    const int minX = inset;
    const int maxX = _runtimeNodes.Columns() - 1 - inset;
    const int minY = inset;
    const int maxY = _runtimeNodes.Rows() - 1 - inset;
    auto add = [&](int x, int y) {
        if (NodeController* node = NodeAt(x, y)) {
            ring.push_back(node);
        }
    };
    for (int x = minX; x <= maxX; ++x) {
        add(x, minY);
        // When the ring is a single row, both edges are the same cells, and this keeps them from
        // being added twice. The maxX test below does the same for a single column.
        if (maxY != minY) {
            add(x, maxY);
        }
    }
    co_await Engine::NextFrame();
    // Starts and stops one row inside the edges, because the corners were added with the rows.
    for (int y = minY + 1; y <= maxY - 1; ++y) {
        add(minX, y);
        if (maxX != minX) {
            add(maxX, y);
        }
    }
    co_await Engine::NextFrame();
    co_return ring;
}

Engine::Task<> GridManager::BuyingNodeProcess() {
    // The index counts down with each purchase, so rings are taken from the inside outwards. After
    // inset 0, the outer border, it is -1 and further calls do nothing.
    if (_nodeBuyingIndex < 0) {
        co_return;
    }
    // Taken before the first wait, so a second purchase in the same frames gets the next ring.
    const int inset = _nodeBuyingIndex--;
    const std::vector<NodeController*> ring = co_await GetRingAsync(inset);
    for (NodeController* node : ring) {
        node->SetEnableDisableNode(false);
    }
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Managers
