/*
 * Keeps a smoothed frame time and draws it as text, through a single instance that outlives scene
 * changes. The services must be injected before Awake, which checks them and claims the instance;
 * Update then feeds the average that Text formats for OnGUI.
 */
#include "Scripts/Concretes/Helpers/FpsCounterHelper.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Gui.h"
#include "Engine/Ui/NumberFormat.h"

namespace Quillbarrow::Helpers {

void FpsCounterHelper::Constructor(Engine::Time& time, Engine::Screen& screen,
                                   Engine::SceneManager& scenes) {
    _time = &time;
    _screen = &screen;
    _scenes = &scenes;
}

void FpsCounterHelper::Awake() {
    if (_instance && _instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    // Checked before the instance is claimed, so a counter without services does not take the
    // place of a working one.
    if (!_time || !_screen || !_scenes) {
        Engine::Log::Error("FpsCounterHelper on \"" + Owner().Name() +
                           "\" was not given its services; its scene needs a scene context.");
        SetEnabled(false);
        return;
    }
    _instance = this;
    Owner().SetParent(nullptr);
    _scenes->DontDestroyOnLoad(Owner());
}

void FpsCounterHelper::Update() {
    // Moves a tenth of the way to the newest frame time. The average starts at 0, so at a steady
    // 60 fps the first frame shows about 600.
    _deltaTime += (_time->UnscaledDeltaTime() - _deltaTime) * 0.1f;
}

std::string FpsCounterHelper::Text() const {
    // Before the first frame there is no frame time to divide by.
    const double fps = _deltaTime > 0.0f ? 1.0 / _deltaTime : 0.0;
    return Engine::NumberFormat::Composite("{0:0.0} ms ({1:0.} fps)", {_deltaTime * 1000.0, fps});
}

void FpsCounterHelper::OnGUI() {
    const int height = _screen->Height();
    const Engine::GuiRect rect{0.0f, 0.0f, static_cast<float>(_screen->Width()),
                               static_cast<float>(height) * 0.02f};
    Engine::GuiStyle style;
    // Multiplying first keeps the integer division from giving 0: a height of 1080 gives 54.
    style.fontSize = height * 5 / 100;
    style.textColor = Engine::Color(0.0f, 0.0f, 0.5f, 1.0f);
    style.alignment = Engine::TextAlignment::UpperLeft;
    Engine::Gui::Label(rect, Text(), style);
}

}  // namespace Quillbarrow::Helpers
