#include "Scripts/Concretes/Helpers/FpsCounterHelper.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Render/Gui.h"
#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Helpers {

void FpsCounterHelper::Awake() {
    if (_instance && _instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    _instance = this;
    Owner().SetParent(nullptr);
    Engine::Runtime::Current().Scenes().DontDestroyOnLoad(Owner());
}

void FpsCounterHelper::Update() {
    const float unscaled = Engine::Runtime::Current().GetTime().UnscaledDeltaTime();
    _deltaTime += (unscaled - _deltaTime) * 0.1f;
}

std::string FpsCounterHelper::Text() const {
    // Before the first frame there is no frame time to divide by.
    const double fps = _deltaTime > 0.0f ? 1.0 / _deltaTime : 0.0;
    return Engine::NumberFormat::Composite("{0:0.0} ms ({1:0.} fps)", {_deltaTime * 1000.0, fps});
}

void FpsCounterHelper::OnGUI() {
    const Engine::Screen& screen = Engine::Runtime::Current().GetScreen();
    const int height = screen.Height();
    const Engine::GuiRect rect{0.0f, 0.0f, static_cast<float>(screen.Width()),
                               static_cast<float>(height) * 0.02f};
    Engine::GuiStyle style;
    style.fontSize = height * 5 / 100;
    style.textColor = Engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    style.alignment = Engine::TextAlignment::UpperLeft;
    Engine::Gui::Label(rect, Text(), style);
}

}  // namespace Quillbarrow::Helpers
