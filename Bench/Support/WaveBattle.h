#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <utility>

#include "Bench/Support/BenchBattle.h"
#include "Bench/Support/HeavyWaveContent.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"

namespace Quillbarrow::Bench {

// The battle of the heaviest authored wave: progress saved at its level, in content where that
// level opens on it, and the greedy scripted player drawing a chain through SDL's queue, one
// event a frame, every four seconds: often enough for shots and effects, seldom enough that the
// wave stays on the field.
class WaveBattle : public BenchBattle {
public:
    static constexpr int ChainEvery = 240;

    WaveBattle(App::RuntimeBackends::Render render, const HeavyWaveContent& content)
        : BenchBattle(render, content.Root()) {
        SaveProgress(content.Wave().chapter, content.Wave().level);
    }

    // The shop closed by a click on its fight button, and the wave begun.
    bool StartFight() {
        if (!OpenTheShop()) {
            return false;
        }
        const Engine::Float2 fight = CentreOf("FightButton");
        Push(SDL_MOUSEBUTTONDOWN, fight);
        Push(SDL_MOUSEBUTTONUP, fight);
        Rt().RunFrame();
        return State() == Enums::GameState::Start;
    }

    // One frame, with the next queued pointer event of the player's chain.
    void Frame() {
        if (_pending.empty() && ++_sinceChain >= ChainEvery) {
            _sinceChain = 0;
            PlanChain();
        }
        if (!_pending.empty()) {
            Push(_pending.front().first, _pending.front().second);
            _pending.pop_front();
        }
        Rt().RunFrame();
    }

private:
    void PlanChain() {
        Engine::Scene* scene = Rt().Scenes().ActiveScene();
        auto* grid = scene->FindFirst<Managers::GridManager>();
        auto* player = scene->FindFirst<Controllers::PlayerController>();
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!grid || !player || !camera) {
            return;
        }
        const auto chain = _player.NextChain(*grid, player->CurrentMana().Value());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto* node = grid->NodeAt(chain[i].x, chain[i].y);
            const Engine::Float3 at = camera->WorldToScreenPoint(node->Transform().Position());
            const Uint32 type = i == 0 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEMOTION;
            _pending.emplace_back(type, Engine::Float2{at.x, at.y});
            if (i + 1 == chain.size()) {
                _pending.emplace_back(SDL_MOUSEBUTTONUP, Engine::Float2{at.x, at.y});
            }
        }
    }

    Tests::ScriptedPlayer _player{Tests::ScriptedPlayer::Strategy::Greedy, 5};
    std::deque<std::pair<Uint32, Engine::Float2>> _pending;
    int _sinceChain = 0;
};

}  // namespace Quillbarrow::Bench
