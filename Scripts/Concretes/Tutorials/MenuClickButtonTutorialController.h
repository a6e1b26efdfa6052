/*
 * Holds the authored steps of the menu tutorial together with the menu service and the clock that
 * its steps share. The step list comes with construction and the two services with injection;
 * ProcessStart does nothing until both are there. After that BuildStep makes one step from each
 * list entry it is asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Di/IInjectable.h"
#include "Engine/Di/Injector.h"
#include "Scripts/Abstracts/Services/IMenuService.h"
#include "Scripts/Abstracts/Tutorials/TutorialController.h"
#include "Scripts/Concretes/Models/MenuInfoModel.h"

namespace Quillbarrow::Tutorials {

// The menu scene's tutorial: it points at the battle button, the tabs and the first hero card,
// one authored step after another, and leaves input as it is.
class MenuClickButtonTutorialController final : public Abstracts::Tutorials::TutorialController,
                                                public Engine::IInjectable {
public:
    static constexpr const char* SceneName = "Menu";

    MenuClickButtonTutorialController(Fields fields, std::vector<Models::MenuInfoModel> models,
                                      int tutorialIndex = 0)
        : TutorialController(std::move(fields), tutorialIndex),
          _waveInfoModels(std::move(models)) {}

    // Keeps addresses, not copies, so both objects must outlive the controller and the steps it
    // builds.
    void Constructor(Abstracts::Services::IMenuService& menuService, Engine::Time& time) {
        _menuService = &menuService;
        _time = &time;
    }
    void Inject(Engine::Injector& injector) override {
        injector.Invoke(*this, &MenuClickButtonTutorialController::Constructor);
    }

    // Compares the whole name, so SceneName has to follow a renamed scene.
    [[nodiscard]] bool IsCorrectScene() const override { return ActiveSceneName() == SceneName; }
    void ProcessStart() override;

protected:
    // The entry is an index into _waveInfoModels and must be below its size; field is the text
    // used in warnings.
    [[nodiscard]] Step BuildStep(std::size_t entry, const std::string& field) override;

private:
    std::vector<Models::MenuInfoModel> _waveInfoModels;
    Abstracts::Services::IMenuService* _menuService = nullptr;
    Engine::Time* _time = nullptr;
};

}  // namespace Quillbarrow::Tutorials
