/*
 * Runs a per-frame loop that turns touch state into a chain of cards paid from a mana pool. Update
 * reads the input flags, then grows or shortens the chain while the finger is down, or hands it to
 * the grid service on release, and last regenerates mana. The chain list and the last accepted
 * cell change together, since the neighbour test measures from that cell. The services have to be
 * injected before touches are handled. Apart from this loop, wave changes raise the selected
 * hero's level.
 */
#include "Scripts/Concretes/Controllers/PlayerController.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Async/Async.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/ScriptableObjects/SoldierDataContainerSO.h"

namespace Quillbarrow::Controllers {

using Enums::SoundName;

namespace {

// Keeps entries from min to max, both ends included; NaN fails the comparisons and is dropped too.
// With limits 1 to 1000, {0, 10, 2000} becomes {10}. The result has at least one entry, which lets
// ReadFields call front() on it.
std::vector<float> ReadTable(const Helpers::ContentReader& content, std::string_view field,
                             float min, float max, float fallback) {
    std::vector<float> table;
    for (const float value : content.Floats(field)) {
        if (value >= min && value <= max) {
            table.push_back(value);
        } else {
            content.Warn(field,
                         "holds " + std::to_string(value) + ", out of range; it is left out.");
        }
    }
    if (table.empty()) {
        if (content.IsReadable()) {
            content.Warn(field, "needs at least one level; using one.");
        }
        table.push_back(fallback);
    }
    return table;
}

}  // namespace

PlayerController::Fields PlayerController::ReadFields(const std::string& text,
                                                      const std::string& file) {
    const auto content = Helpers::ContentReader::Parse(text, file);
    Fields fields;
    fields.CanMoveCards = content.Bool("_canMoveCards", true);
    fields.MaxManas = ReadTable(content, "_maxManas", 1.0f, MaxManaLimit, 10.0f);
    fields.ManaSpeeds = ReadTable(content, "_manaSpeeds", 0.0f, MaxManaSpeedLimit, 1.0f);
    fields.CurrentMana = content.Float("_currentMana", fields.MaxManas.front());
    // The negated range check catches NaN as well; a plain pair of < and > tests would let it
    // through.
    if (!(fields.CurrentMana >= 0.0f && fields.CurrentMana <= fields.MaxManas.front())) {
        content.Warn("_currentMana", "must be 0 to the first capacity; using a full pool.");
        fields.CurrentMana = fields.MaxManas.front();
    }
    return fields;
}

PlayerController::PlayerController(Fields fields)
    : _layerMask(fields.LayerMask),
      _canMoveCards(fields.CanMoveCards),
      _currentMana(fields.CurrentMana),
      _maxManas(std::move(fields.MaxManas)),
      _manaSpeeds(std::move(fields.ManaSpeeds)) {}

void PlayerController::Constructor(Abstracts::Inputs::IInputReader& inputReader,
                                   Abstracts::Services::ICardService& cardService,
                                   Abstracts::Services::ISoundService& soundService,
                                   Abstracts::Services::IGridService& gridService,
                                   Abstracts::Services::ILevelService& levelService,
                                   Engine::Time& time) {
    _inputReader = &inputReader;
    _cardService = &cardService;
    _soundService = &soundService;
    _gridService = &gridService;
    _levelService = &levelService;
    _time = &time;
}

void PlayerController::Awake() {
    if (!_camera) {
        _camera = Engine::Camera::Main();
    }
    if (!_transform) {
        _transform = &Owner();
    }
}

void PlayerController::OnEnable() {
    if (_levelService) {
        _levelService->AddOnCurrentWaveValue(
            Abstracts::Services::ILevelService::CurrentWaveValueHandler::Bind<
                &PlayerController::HandleOnCurrentWaveValue>(*this));
    }
}

void PlayerController::OnDisable() {
    if (_levelService) {
        _levelService->RemoveOnCurrentWaveValue(
            Abstracts::Services::ILevelService::CurrentWaveValueHandler::Bind<
                &PlayerController::HandleOnCurrentWaveValue>(*this));
    }
}

void PlayerController::Start() {
    if (!_manaSpeeds.empty()) {
        _currentManaSpeed.SetValue(_manaSpeeds.front());
    }
}

void PlayerController::Update() {
    // Closed touch input or a running tutorial stops mana regeneration too, since ManaProcess sits
    // behind the same return.
    if (!_canMoveCards || _isTutorialOn || !_inputReader) {
        return;
    }
    CheckInput();
    if (_isInputDown) {
        InputDownProcess();
    } else if (_isInputUp) {
        InputUpProcess();
    }
    ManaProcess();
}

void PlayerController::DoMoveYDirection(float y) {
    Engine::GameObject* target = _transform.Get();
    if (!target) {
        return;
    }
    _moveTween.Kill();
    _moveTween = Engine::Tweens::MoveY(target->GetTransform(), y, 1.0f);
}

// True closes input, the inverse of the stored flag. Clearing the input flags leaves no old press
// for the next Update that gets through.
void PlayerController::CanTouchOrNot(bool value) {
    _canMoveCards = !value;
    if (value) {
        RefundSelectedCards();
        NegativeInputs();
    }
}

// Latches the press: _isInputDown stays set across frames until a release arrives, so the chain
// can grow while the finger drags. For a tap within one frame, the first call sets down and
// pending, and the next sets up.
void PlayerController::CheckInput() {
    if (_inputReader->IsTouchDown() && !_isInputDown) {
        _isInputDown = true;
        _isInputUp = false;
        // A tap within one frame: the release is handled next frame, after the press.
        _isReleasePending = _inputReader->IsTouchUp();
    } else if ((_inputReader->IsTouchUp() || _isReleasePending) && !_isInputUp) {
        _isInputDown = false;
        _isInputUp = true;
        _isReleasePending = false;
    }
}

// Mana stands still while the finger is down, and the last step is cut at the capacity: at 9.99 of
// 10 with speed 1 and a 0.02 s frame, 10.01 becomes 10.
void PlayerController::ManaProcess() {
    const float maxMana = MaxMana();
    if (_isInputDown || _currentMana.Value() >= maxMana || !_time) {
        return;
    }
    const float regained = _currentMana.Value() + _time->DeltaTime() * _currentManaSpeed.Value();
    _currentMana.SetValue(std::min(regained, maxMana));
}

PlayerController::Node* PlayerController::NodeUnderTouch() const {
    const Engine::Camera* camera = _camera.Get();
    if (!camera || !_inputReader) {
        return nullptr;
    }
    const Engine::Float2 touch = _inputReader->TouchPosition();
    const Engine::Float3 world = camera->ScreenToWorldPoint({touch.x, touch.y, 0.0f});
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y}, _layerMask);
    return hit ? hit->GetComponent<Node>() : nullptr;
}

// Runs on each frame of a held press. An unselected card joins if no cell has been accepted yet or
// its cell touches the last one. With A, B, C chained, count is 3 and touching B matches index 1,
// so C is dropped and refunded.
void PlayerController::InputDownProcess() {
    Node* node = NodeUnderTouch();
    if (!node || node->IsEmpty()) {
        return;
    }
    Card* card = node->CurrentCard();
    if (!card || card->IsBusy()) {
        return;
    }
    const bool fresh = !IsSelected(*card);
    if (_lastNode && _lastNode != node) {
        if (fresh && IsNeighbourOfLast(*node)) {
            AddCardToList(*node, *card);
        }
    } else if (fresh) {
        AddCardToList(*node, *card);
    }
    const std::size_t count = _selectedCards.size();
    if (count >= 2 && _selectedCards[count - 2].Is(card)) {
        StepBack(*node);
    }
}

// Accepts the eight surrounding cells, diagonals included, and refuses the same cell. From (2,2),
// (3,3) gives dx 1 and dy 1 and passes, while (4,2) gives dx 2 and fails. A cell the grid has no
// index for is refused.
bool PlayerController::IsNeighbourOfLast(const Node& node) const {
    const Models::NodeGrid& grid = _gridService->RuntimeNodes();
    const auto here = grid.IndexOf(&node);
    const auto last = grid.IndexOf(_lastNode);
    if (!here || !last) {
        return false;
    }
    const int dx = std::abs(here->x - last->x);
    const int dy = std::abs(here->y - last->y);
    return (dx == 1 && dy == 0) || (dx <= 1 && dy == 1);
}

bool PlayerController::IsSelected(const Card& card) const {
    return std::any_of(_selectedCards.begin(), _selectedCards.end(),
                       [&](const Engine::Ref<Card>& chained) { return chained.Is(&card); });
}

int PlayerController::CostOf(const Card& card) {
    const ScriptableObjects::SoldierDataContainerSO* kind = card.SoldierDataContainer();
    return kind ? kind->Mana() : 0;
}

void PlayerController::AddCardToList(Node& node, Card& card) {
    const float cost = static_cast<float>(CostOf(card));
    // An exact match is enough: 3 mana pays a cost of 3. A refusal leaves the list and _lastNode
    // as they were, so a later frame can try the same card again.
    if (_currentMana.Value() - cost < 0.0f) {
        return;
    }
    _currentMana.SetValue(_currentMana.Value() - cost);
    _selectedCards.emplace_back(&card);
    card.UpOrderSprites();
    _lastNode = &node;
    _soundService->Play(SoundName::CardPickupDrop);
}

// Needs a non-empty list; InputDownProcess calls it with two or more cards. The node passed in
// holds the card that becomes last, so the next neighbour test starts there.
void PlayerController::StepBack(Node& node) {
    if (Card* last = _selectedCards.back().Get()) {
        _currentMana.SetValue(_currentMana.Value() + static_cast<float>(CostOf(*last)));
        last->DownOrderSprites();
    }
    _selectedCards.pop_back();
    _soundService->Play(SoundName::CardPickupDrop);
    _lastNode = &node;
}

void PlayerController::InputUpProcess() {
    if (_selectedCards.size() > 1) {
        CardList chain;
        // The swap guarantees an empty member list, which moving from it would not.
        chain.swap(_selectedCards);
        _lastNode = nullptr;
        Engine::Forget(ProcessSelectedCardsAsync(std::move(chain)), "ProcessSelectedCardsAsync");
    } else {
        NegativeCardProcess();
    }
    NegativeInputs();
}

// Takes the list by value so the coroutine owns it across the wait. Cards are marked busy before
// the grid service is called, which makes InputDownProcess pass them over.
Engine::Task<> PlayerController::ProcessSelectedCardsAsync(CardList chain) {
    for (const Engine::Ref<Card>& chained : chain) {
        if (Card* card = chained.Get()) {
            card->SetIsBusy(true);
        }
    }
    co_await _gridService->PopTheCardsEnumAsync(chain);
}

void PlayerController::NegativeCardProcess() {
    for (const Engine::Ref<Card>& chained : _selectedCards) {
        if (Card* card = chained.Get()) {
            card->DownOrderSprites();
        }
    }
    _selectedCards.clear();
    _lastNode = nullptr;
}

void PlayerController::RefundSelectedCards() {
    float refund = 0.0f;
    for (const Engine::Ref<Card>& chained : _selectedCards) {
        if (Card* card = chained.Get()) {
            refund += static_cast<float>(CostOf(*card));
        }
    }
    // The costs are summed before this call because it empties the list.
    NegativeCardProcess();
    if (refund > 0.0f) {
        _currentMana.SetValue(_currentMana.Value() + refund);
    }
}

void PlayerController::NegativeInputs() {
    _isInputDown = false;
    _isInputUp = false;
    _isReleasePending = false;
}

// An empty table, as in a default-constructed component, gives 0 and skips the clamp, whose upper
// bound of -1 would lie below its lower one.
float PlayerController::MaxMana() const {
    if (_maxManas.empty()) {
        return 0.0f;
    }
    return _maxManas[static_cast<std::size_t>(
        std::clamp(_manaLevel, 0, static_cast<int>(_maxManas.size()) - 1))];
}

// The size is cast to int before subtracting, so an empty table gives -1 and false instead of
// wrapping round.
bool PlayerController::CanManaUpgradeable() const {
    return _manaLevel < static_cast<int>(_maxManas.size()) - 1;
}

bool PlayerController::CanManaSpeedUpgradeable() const {
    return _manaSpeedLevel < static_cast<int>(_manaSpeeds.size()) - 1;
}

// Raises only the capacity; the current mana stays and regenerates up to the new limit.
void PlayerController::IncreaseManaLevel() {
    if (CanManaUpgradeable()) {
        ++_manaLevel;
    }
}

void PlayerController::IncreaseManaSpeedLevel() {
    if (!CanManaSpeedUpgradeable()) {
        return;
    }
    ++_manaSpeedLevel;
    _currentManaSpeed.SetValue(_manaSpeeds[static_cast<std::size_t>(_manaSpeedLevel)]);
}

void PlayerController::SetManaToFull() {
    _currentMana.SetValue(MaxMana());
}

// Acts only on a count above the highest seen: after 2, another 2 or a 1 returns early. The count
// is stored before the hero check, so a wave passed without a hero is used up.
void PlayerController::HandleOnCurrentWaveValue(Enums::GameState /*state*/, int currentWaveCount) {
    if (currentWaveCount <= 0 || _currentWave >= currentWaveCount) {
        return;
    }
    _currentWave = currentWaveCount;
    ScriptableObjects::SoldierDataContainerSO* hero =
        _cardService ? _cardService->SelectedHeroCard() : nullptr;
    if (!hero) {
        return;
    }
    // Matches go into a list of their own, so the board's collection is not being walked while
    // cards merge.
    std::vector<Card*> heroCards;
    for (const Engine::Ref<Card>& onBoard : _cardService->CardsOnGame()) {
        Card* card = onBoard.Get();
        if (card && card->SoldierDataContainer() == hero) {
            heroCards.push_back(card);
        }
    }
    hero->IncreaseLevel();
    for (Card* card : heroCards) {
        card->MergeCard();
    }
}

}  // namespace Quillbarrow::Controllers
