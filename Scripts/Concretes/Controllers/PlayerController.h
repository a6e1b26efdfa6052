#pragma once

#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abstracts/Controllers/IPlayerController.h"
#include "Scripts/Abstracts/Services/ICardService.h"
#include "Scripts/Abstracts/Services/IGridService.h"
#include "Scripts/Abstracts/Services/ILevelService.h"
#include "Scripts/Abstracts/Services/ISoundService.h"

namespace Quillbarrow::Controllers {

// Turns touch into chains of neighbouring cards paid with mana, regenerates the mana while no
// finger is down, and levels the chosen hero up once per cleared wave.
//
// A released chain belongs to its pop: the list is handed over whole, so a press made while it
// pops starts a new chain. Closing touch input (the shop opening) drops the chain being drawn
// and refunds what it cost. A press and release within one frame is a press, then a release.
class PlayerController final : public Engine::Component,
                               public Engine::IInjectable,
                               public Abstracts::Controllers::IPlayerController {
public:
    struct Fields {
        Engine::LayerMask LayerMask;
        bool CanMoveCards = true;
        float CurrentMana = 0.0f;
        std::vector<float> MaxManas{10.0f};   // capacity per mana level
        std::vector<float> ManaSpeeds{1.0f};  // regeneration per second per speed level
    };

    static constexpr float MaxManaLimit = 1000.0f;
    static constexpr float MaxManaSpeedLimit = 100.0f;

    // The authored fields from a content file's text: each capacity above 0, each speed 0 or
    // more, both tables at least one level long; a bad entry is reported with file and field.
    [[nodiscard]] static Fields ReadFields(const std::string& text, const std::string& file);

    PlayerController() = default;
    explicit PlayerController(Fields fields);

    void Constructor(Abstracts::Inputs::IInputReader& inputReader,
                     Abstracts::Services::ICardService& cardService,
                     Abstracts::Services::ISoundService& soundService,
                     Abstracts::Services::IGridService& gridService,
                     Abstracts::Services::ILevelService& levelService, Engine::Time& time);
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &PlayerController::Constructor);
    }

    // Scene wiring: the camera that turns touch into world points, the object the shop moves.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetMoveTarget(Engine::GameObject* target) { _transform = target; }

    void DoMoveYDirection(float y) override;
    void CanTouchOrNot(bool value) override;
    void CheckInput() override;
    void ManaProcess() override;
    void InputDownProcess() override;
    void InputUpProcess() override;
    [[nodiscard]] bool IsInputUp() const override { return _isInputUp; }
    [[nodiscard]] Engine::Camera* Camera() const override { return _camera.Get(); }
    [[nodiscard]] Abstracts::Inputs::IInputReader& InputReader() const override {
        return *_inputReader;
    }
    [[nodiscard]] Engine::LayerMask LayerMask() const override { return _layerMask; }
    void SetTutorialValue(bool value) override { _isTutorialOn = value; }
    [[nodiscard]] float MaxMana() const override;
    [[nodiscard]] Engine::ReactiveProperty<float>& CurrentMana() override { return _currentMana; }
    [[nodiscard]] bool CanManaUpgradeable() const override;
    [[nodiscard]] bool CanManaSpeedUpgradeable() const override;
    void IncreaseManaLevel() override;
    void IncreaseManaSpeedLevel() override;
    [[nodiscard]] int ManaLevel() const override { return _manaLevel; }
    [[nodiscard]] int ManaSpeedLevel() const override { return _manaSpeedLevel; }
    [[nodiscard]] Engine::ReactiveProperty<float>& CurrentManaSpeed() override {
        return _currentManaSpeed;
    }
    [[nodiscard]] const CardList& SelectedCards() const override { return _selectedCards; }
    [[nodiscard]] bool IsInputDown() const override { return _isInputDown; }
    void NegativeCardProcess() override;
    void NegativeInputs() override;
    void SetManaToFull() override;

    void HandleOnCurrentWaveValue(Enums::GameState state, int currentWaveCount);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    using Node = Abstracts::Controllers::ICardHolderController;
    using Card = Abstracts::Controllers::ICardController;

    [[nodiscard]] Node* NodeUnderTouch() const;
    [[nodiscard]] bool IsNeighbourOfLast(const Node& node) const;
    [[nodiscard]] bool IsSelected(const Card& card) const;
    [[nodiscard]] static int CostOf(const Card& card);
    void AddCardToList(Node& node, Card& card);
    void StepBack(Node& node);
    // Drops the chain being drawn and gives back the mana it cost.
    void RefundSelectedCards();
    // Bound to this component: a chain still popping when the scene ends is dropped with it.
    Engine::Task<> ProcessSelectedCardsAsync(CardList chain);

    Engine::LayerMask _layerMask;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::GameObject> _transform;
    bool _canMoveCards = true;
    Engine::ReactiveProperty<float> _currentMana;
    Engine::ReactiveProperty<float> _currentManaSpeed;
    std::vector<float> _maxManas;
    std::vector<float> _manaSpeeds;
    Abstracts::Services::ICardService* _cardService = nullptr;
    Abstracts::Services::ISoundService* _soundService = nullptr;
    Abstracts::Services::IGridService* _gridService = nullptr;
    Abstracts::Services::ILevelService* _levelService = nullptr;
    Abstracts::Inputs::IInputReader* _inputReader = nullptr;
    Engine::Time* _time = nullptr;
    CardList _selectedCards;
    Node* _lastNode = nullptr;  // a cell of the board, which outlives the chain
    bool _isTutorialOn = false;
    bool _isInputDown = false;
    bool _isInputUp = false;
    bool _isReleasePending = false;  // press and release came in the same frame
    int _manaLevel = 0;
    int _manaSpeedLevel = 0;
    int _currentWave = 0;
    Engine::Tween _moveTween;
};

}  // namespace Quillbarrow::Controllers
