/*
 * Finds the finger of a running tutorial and turns it into screen points and board cells that a
 * test can tap or drag over. The menu half works on UI rectangles, starting from MenuFinger(); the
 * battle half works on world positions, starting from Pointing(). FingerTip(), CellUnderFinger()
 * and FingerPath() use Pointing()'s result without testing it, so a finger must be shown before
 * they are called. FingerPath() and the two waits run frames, so the game moves on meanwhile.
 */
#include "Tests/EndToEnd/Support/TutorialFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Helpers/Events/EnemyCountUpdateEvent.h"
#include "Scripts/Concretes/Helpers/Events/EventBus.h"
#include "Scripts/Concretes/Managers/GameManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"

namespace Quillbarrow::Tests {

Engine::GameObject* TutorialFixture::MenuFinger() {
    Engine::GameObject* shown = nullptr;
    Rt().Scenes().ActiveScene()->ForEachObject([&](Engine::GameObject& object) {
        if (!shown && object.Name() == "Finger" && object.ActiveInHierarchy() &&
            object.GetComponent<Engine::Image>()) {
            shown = &object;
        }
    });
    return shown;
}

Engine::Float2 TutorialFixture::MenuFingerTarget() {
    Engine::GameObject* finger = MenuFinger();
    const auto* rect = finger ? finger->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no menu finger is shown";
        return {};
    }
    // The finger points down, turned by its rotation: half its length beyond its tip.
    const auto corners = rect->WorldCorners();
    const Engine::Float2 centre{(corners[0].x + corners[2].x) / 2.0f,
                                (corners[0].y + corners[2].y) / 2.0f};
    const float turn = finger->GetTransform().Rotation() * std::numbers::pi_v<float> / 180.0f;
    const float length = rect->Size().y;
    // Down, (0, -1), turned by the angle is (sin, -cos). With the centre at (100, 200) and a
    // length of 40, no turn gives (100, 160) and a turn of 90 degrees gives (140, 200).
    return {centre.x + std::sin(turn) * length, centre.y - std::cos(turn) * length};
}

bool TutorialFixture::WaitForMenuFinger(int maxFrames) {
    return RunUntil([&] { return MenuFinger() != nullptr; }, maxFrames);
}

namespace {

struct Box {
    Engine::Float2 min;
    Engine::Float2 max;
};

// The box stays upright for a turned rectangle: a 10 by 10 square turned by 45 degrees gets one
// about 14.1 wide. It starts inside out, so the first corner sets both ends.
Box BoundsOf(const Engine::RectTransform& rect) {
    Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Engine::Float3& corner : rect.WorldCorners()) {
        box.min = {std::min(box.min.x, corner.x), std::min(box.min.y, corner.y)};
        box.max = {std::max(box.max.x, corner.x), std::max(box.max.y, corner.y)};
    }
    return box;
}

// Shown: not under a faded-out group.
bool IsShown(const Engine::GameObject& object) {
    for (const Engine::GameObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<Engine::CanvasGroup>();
        if (group && group->Alpha() < 0.01f) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string TutorialFixture::TextUnderFinger(const Engine::GameObject& finger) {
    constexpr float Touch = 2.0f;  // edges that only meet do not cover
    const auto* fingerRect = finger.GetComponent<Engine::RectTransform>();
    if (!fingerRect) {
        return {};
    }
    const Box under = BoundsOf(*fingerRect);
    for (const Engine::Text* text : Rt().Scenes().ActiveScene()->FindAll<Engine::Text>(false)) {
        const auto* rect = text->Owner().GetComponent<Engine::RectTransform>();
        if (!rect || text->GetText().empty() || !IsShown(text->Owner())) {
            continue;
        }
        const Box box = BoundsOf(*rect);
        // The overlap must be more than 2 on both axes. For a finger from x 100 to 140, a text
        // starting at 138 is not covered, as 138 + 2 is not below 140; one starting at 137 is.
        if (under.min.x + Touch < box.max.x && box.min.x + Touch < under.max.x &&
            under.min.y + Touch < box.max.y && box.min.y + Touch < under.max.y) {
            return text->GetText();
        }
    }
    return {};
}

Tutorials::Level1TutorialController* TutorialFixture::Pointing() {
    for (auto* tutorial :
         Rt().Scenes().ActiveScene()->FindAll<Tutorials::Level1TutorialController>(true)) {
        const Engine::GameObject* finger = tutorial->FingerTransform();
        if (finger && finger->ActiveInHierarchy()) {
            return tutorial;
        }
    }
    return nullptr;
}

Engine::Float2 TutorialFixture::FingerTip() {
    const Engine::Float3 at = Pointing()->FingerTransform()->GetTransform().Position();
    // The tip is taken as 0.5 world units below the finger's position. CellUnderFinger() uses the
    // same offset, so the two must change together.
    const Engine::Float3 screen =
        Engine::Camera::Main()->WorldToScreenPoint({at.x, at.y - 0.5f, 0.0f});
    return {screen.x, screen.y};
}

std::optional<Engine::Int2> TutorialFixture::CellUnderFinger() {
    const Engine::Float3 at = Pointing()->FingerTransform()->GetTransform().Position();
    const auto& nodes = Find<Managers::GridManager>().RuntimeNodes();
    for (int x = 0; x < nodes.Columns(); ++x) {
        for (int y = 0; y < nodes.Rows(); ++y) {
            const Engine::Float3 cell = nodes.At(x, y)->Transform().Position();
            // A finger at (2, 3.5) has its tip at (2, 3): a cell centred at (2.1, 3) matches, one
            // at (2.2, 3) does not. Between cells the result is empty.
            if (std::abs(cell.x - at.x) < 0.15f && std::abs(cell.y - (at.y - 0.5f)) < 0.15f) {
                return Engine::Int2{x, y};
            }
        }
    }
    return std::nullopt;
}

Engine::Float2 TutorialFixture::ScreenOfCell(Engine::Int2 cell) {
    auto* node = Find<Managers::GridManager>().RuntimeNodes().At(cell.x, cell.y);
    const Engine::Float3 screen =
        Engine::Camera::Main()->WorldToScreenPoint(node->Transform().Position());
    return {screen.x, screen.y};
}

std::vector<Engine::Int2> TutorialFixture::FingerPath() {
    std::vector<Engine::Int2> visits;
    std::vector<int> dwell;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        const auto cell = CellUnderFinger();
        if (!cell) {
            continue;
        }
        // Only a cell other than the last one starts a new visit, so frames spent between cells
        // neither end a visit nor add to its dwell.
        if (visits.empty() || visits.back() != *cell) {
            visits.push_back(*cell);
            dwell.push_back(0);
        }
        ++dwell.back();
    }
    // The visit with the longest dwell counts as the loop's start; on a tie the earlier one stays.
    // Visits B, C, A, B, C, A with dwells 4, 5, 20, 6, 6, 12 start at the first A and give the
    // path A, B, C, which ends as A comes round again. Without visits the path is empty.
    std::size_t start = 0;
    for (std::size_t i = 1; i < visits.size(); ++i) {
        start = dwell[i] > dwell[start] ? i : start;
    }
    std::vector<Engine::Int2> path;
    for (std::size_t i = start; i < visits.size(); ++i) {
        if (!path.empty() && visits[i] == path.front()) {
            break;
        }
        path.push_back(visits[i]);
    }
    return path;
}

bool TutorialFixture::WaitForFinger(int maxFrames) {
    return RunUntil([&] { return Pointing() != nullptr; }, maxFrames);
}

// The event is raised before the state is set. Nothing here touches the enemies themselves.
void TutorialFixture::EndTheWave() {
    Helpers::Events::EnemyCountUpdateEvent cleared;
    Helpers::Events::EventBus<Helpers::Events::EnemyCountUpdateEvent>::Raise(cleared);
    Find<Managers::GameManager>().GameState().SetValue(Enums::GameState::CheckWin);
}

}  // namespace Quillbarrow::Tests
