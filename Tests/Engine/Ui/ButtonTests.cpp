/*
 * Exercises a button's click listeners through simulated taps and direct Click calls. A tap at the
 * button's centre runs the registered listeners in order, and each appends a number to the shared
 * call log. The log thus shows who ran, in which order and in which click. Several listeners
 * change the list or destroy the button while it is being clicked.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Tests/Engine/Ui/UiFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class ButtonTest : public UiFixture {
protected:
    // The button is centred on 270, 480, the point the tests tap, and the image gives it a graphic
    // for the tap to hit.
    void SetUp() override {
        LoadScene("Button", [&](Scene& scene) {
            GameObject& object = AddRect(AddCanvas(scene), "Button", {0, 0}, {100, 50});
            object.AddComponent<Image>();
            button = &object.AddComponent<Button>();
        });
    }

    Button* button = nullptr;
    std::vector<int> calls;
};

TEST_F(ButtonTest, ListenersRunInOrderAndRemoveByHandle) {
    const ClickListener first = button->OnClick().AddListener([this] { calls.push_back(1); });
    (void)button->OnClick().AddListener([this] { calls.push_back(2); });
    TapAt({270, 480});
    EXPECT_TRUE(button->OnClick().RemoveListener(first));
    EXPECT_FALSE(button->OnClick().RemoveListener(first));
    TapAt({270, 480});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST_F(ButtonTest, AListenerMayRemoveItselfDuringTheClick) {
    // The handle exists only once AddListener has returned, so the listener shares a pointer that
    // is filled in afterwards.
    auto self = std::make_shared<ClickListener>();
    *self = button->OnClick().AddListener([this, self] {
        calls.push_back(1);
        button->OnClick().RemoveListener(*self);
        calls.push_back(11);  // still running safely after removing itself
    });
    (void)button->OnClick().AddListener([this] { calls.push_back(2); });
    TapAt({270, 480});
    TapAt({270, 480});
    EXPECT_EQ(calls, (std::vector<int>{1, 11, 2, 2}));
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
}

// A listener removed before its turn is skipped in the running click, and one added during it is
// not called until a later click. The first tap therefore logs just 1.
TEST_F(ButtonTest, ListenersRemovedOrAddedDuringAClickWaitForTheNextOne) {
    ClickListener second;
    (void)button->OnClick().AddListener([&] {
        calls.push_back(1);
        button->OnClick().RemoveListener(second);
        (void)button->OnClick().AddListener([this] { calls.push_back(3); });
    });
    second = button->OnClick().AddListener([this] { calls.push_back(2); });
    TapAt({270, 480});
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // This also drops the listener that logs 3, added during the first tap, so the second tap logs
    // nothing.
    button->OnClick().RemoveAllListeners();
    TapAt({270, 480});
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST_F(ButtonTest, ADisabledInactiveOrNonInteractableButtonDoesNotClick) {
    (void)button->OnClick().AddListener([this] { calls.push_back(1); });
    button->SetInteractable(false);
    EXPECT_FALSE(button->Click());
    button->SetInteractable(true);
    button->SetEnabled(false);
    TapAt({270, 480});
    button->SetEnabled(true);
    button->Owner().SetActive(false);
    TapAt({270, 480});
    EXPECT_TRUE(calls.empty());
    button->Owner().SetActive(true);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

// The click runs to its end, so the second listener still logs 2 after the first destroyed the
// button. From then on the raw pointer dangles, and only ref may be asked about the button.
TEST_F(ButtonTest, AButtonDestroyedByItsOwnClickIsGoneAfterward) {
    Ref<Button> ref(button);
    (void)button->OnClick().AddListener([this] {
        calls.push_back(1);
        button->Owner().Destroy();
    });
    (void)button->OnClick().AddListener([this] { calls.push_back(2); });
    TapAt({270, 480});
    EXPECT_FALSE(ref.IsAlive());
    TapAt({270, 480});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Quillbarrow::Tests
