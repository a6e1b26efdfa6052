/*
 * Declares the component that owns the coin flights and hands them out on request. Scene data
 * arrives through Authored, the sound service through injection, and callers then ask for a flight
 * by its start position. The two sets are kept apart, so each grows at its own pace.
 */
#pragma once

#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Services/IAttractorService.h"
#include "Scripts/Concretes/Controllers/AttractorController.h"
#include "Scripts/Concretes/Controllers/AttractorStartPositionController.h"

namespace Quillbarrow::Managers {

// Coin flights to the coin icon: two reusable sets, flights and their start anchors, each busy
// for one flight and grown when every one is busy.
class AttractorManager final : public Engine::Component,
                               public Engine::IInjectable,
                               public Abstracts::Services::IAttractorService {
public:
    // Templates and parents matter when a set has to grow; without them the authored lists are the
    // upper limit.
    struct Authored {
        Engine::ComponentTemplate<Controllers::AttractorController> attractorTemplate;
        Engine::ComponentTemplate<Controllers::AttractorStartPositionController>
            startPositionTemplate;
        Engine::GameObject* attractorParent = nullptr;
        Engine::GameObject* attractorPositionParent = nullptr;
        std::vector<Controllers::AttractorController*> attractors;
        std::vector<Controllers::AttractorStartPositionController*> startPositions;
    };

    AttractorManager() = default;
    explicit AttractorManager(Authored authored);

    void Constructor(Abstracts::Services::ISoundService& soundService) {
        _soundService = &soundService;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &AttractorManager::Constructor);
    }

    void GetAttractor(Engine::Float3 startPosition) override;
    // Valid after injection, since it dereferences the pointer stored by Constructor. The enemy
    // manager plays its coin sound through it.
    [[nodiscard]] Abstracts::Services::ISoundService& SoundService() override {
        return *_soundService;
    }
    // Counts busy and idle flights alike. Nothing here removes an entry, so growth is permanent
    // for this component.
    [[nodiscard]] std::size_t AttractorCount() const { return _attractors.size(); }
    [[nodiscard]] std::size_t StartPositionCount() const { return _attactroStartPositions.size(); }

protected:
    void Start() override;

private:
    // A coroutine, because the coin icon may take several frames to appear.
    Engine::Task<> StartAsync();
    // Null means that no listed flight is idle and the template or its parent is missing.
    Controllers::AttractorController* FreeAttractor();
    Controllers::AttractorStartPositionController* FreeStartPosition();

    Engine::ComponentTemplate<Controllers::AttractorController> _attractorTemplate;
    Engine::ComponentTemplate<Controllers::AttractorStartPositionController> _startPositionTemplate;
    Engine::Ref<Engine::GameObject> _attractorParent;
    Engine::Ref<Engine::GameObject> _attractorPositionParent;
    // Held as Ref and tested before each use, so an entry whose object is gone is passed over.
    std::vector<Engine::Ref<Controllers::AttractorController>> _attractors;
    std::vector<Engine::Ref<Controllers::AttractorStartPositionController>> _attactroStartPositions;
    Abstracts::Services::ISoundService* _soundService = nullptr;
};

}  // namespace Quillbarrow::Managers
