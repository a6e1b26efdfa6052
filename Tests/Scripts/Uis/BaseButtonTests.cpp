/*
 * Checks how a button component finds its widget, listens to it and lets go of it. The scene holds
 * one object with the component and a child with the widget, and the link between them is left for
 * the component to make. Clicks are raised on the widget and counted in the component, so a
 * missing or doubled listener shows up in the count. The last test calls the reference helpers
 * directly.
 */
#include <gtest/gtest.h>

#include "Scripts/Abstracts/Uis/BaseButton.h"
#include "Scripts/Concretes/Helpers/MonoExtensions.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

struct CountingButton : Abstracts::Uis::BaseButton {
    int clicks = 0;
    void HandleOnButtonClicked() override { ++clicks; }
};

class BaseButtonTest : public RuntimeFixture {
protected:
    void SetUp() override {
        LoadScene("Menu", [this](Engine::Scene& s) {
            auto& object = s.CreateObject("Button");
            _widget = &object.CreateChild("Widget").AddComponent<Engine::Button>();
            _button = &object.AddComponent<CountingButton>();
        });
    }

    Engine::Button* _widget = nullptr;
    CountingButton* _button = nullptr;
};

TEST_F(BaseButtonTest, FindsItsWidgetAndReactsOnlyWhileEnabled) {
    EXPECT_EQ(_button->GetButton(), _widget);  // filled from the children when left empty
    _widget->Click();
    EXPECT_EQ(_button->clicks, 1);

    _button->SetEnabled(false);
    EXPECT_EQ(_widget->OnClick().ListenerCount(), 0u);
    _widget->Click();
    EXPECT_EQ(_button->clicks, 1);

    // Switching on twice must not stack listeners. With two of them the next click would raise the
    // count from 1 to 3 instead of 2.
    _button->SetEnabled(true);
    _button->SetEnabled(false);
    _button->SetEnabled(true);
    EXPECT_EQ(_widget->OnClick().ListenerCount(), 1u);
    _widget->Click();
    EXPECT_EQ(_button->clicks, 2);
}

TEST_F(BaseButtonTest, AWidgetDestroyedFirstLeavesTheButtonHarmless) {
    _widget->Owner().Destroy();
    // Gives the destruction a frame to take effect before the reference is read.
    Frames(1);
    EXPECT_EQ(_button->GetButton(), nullptr);
    // Both switches would normally touch the widget's listeners, so each has to cope with a widget
    // that is gone.
    _button->SetEnabled(false);
    _button->SetEnabled(true);
    EXPECT_EQ(_button->clicks, 0);
}

TEST_F(BaseButtonTest, ReferenceFillersTakeChildrenOrParentAndKeepAFilledOne) {
    Engine::GameObject& root = _button->Owner();
    Engine::GameObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& inner = hidden.CreateChild("Inner").AddComponent<Engine::Button>();
    Engine::Ref<Engine::Button> fromChildren;
    Helpers::MonoExtensions::GetReference(inner, fromChildren);
    EXPECT_EQ(fromChildren.Get(), &inner);
    // The search from this object could reach the first widget too, so keeping inner shows that no
    // new search replaced it.
    Helpers::MonoExtensions::GetReference(*_button, fromChildren);  // already filled: kept
    EXPECT_EQ(fromChildren.Get(), &inner);

    Engine::Ref<CountingButton> fromParent;
    Helpers::MonoExtensions::GetReferenceParent(*_button, fromParent);  // a root has no parent
    EXPECT_EQ(fromParent.Get(), nullptr);
    Helpers::MonoExtensions::GetReferenceParent(*_widget, fromParent);
    EXPECT_EQ(fromParent.Get(), _button);
}

}  // namespace
}  // namespace Quillbarrow::Tests
