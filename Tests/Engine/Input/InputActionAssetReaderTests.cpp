#include <gtest/gtest.h>

#include <string>

#include "Engine/Input/InputActionAssetReader.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::InputActionAssetReader;
using Engine::InputActionType;

class GameActionMapTest : public RuntimeFixture {
protected:
    InputActionAssetReader::Result ReadGameMap() {
        const auto text = Rt().GetResources().ReadText("Input/InputSystem_Actions.json");
        EXPECT_TRUE(text.has_value());
        return InputActionAssetReader::Read(text.value_or(""));
    }
};

TEST_F(GameActionMapTest, PlayerMapHasTheTouchActionsAndBindings) {
    const auto result = ReadGameMap();
    ASSERT_TRUE(result.asset) << result.error;
    EXPECT_EQ(result.asset->Name(), "InputSystem_Actions");

    const auto* position = result.asset->FindAction("Player/TouchPosition");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Type(), InputActionType::Value);
    EXPECT_EQ(position->ExpectedControlType(), "Vector2");
    EXPECT_TRUE(position->InitialStateCheck());
    ASSERT_EQ(position->Bindings().size(), 2u);
    EXPECT_EQ(position->Bindings()[0].path, "<Mouse>/position");
    EXPECT_EQ(position->Bindings()[0].groups, "Keyboard&Mouse");
    EXPECT_EQ(position->Bindings()[1].path, "<Touchscreen>/position");
    EXPECT_EQ(position->Bindings()[1].groups, "Touch");

    const auto* touch = result.asset->FindAction("Player/Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->Type(), InputActionType::Button);
    EXPECT_FALSE(touch->InitialStateCheck());
    ASSERT_EQ(touch->Bindings().size(), 2u);
    EXPECT_EQ(touch->Bindings()[0].path, "<Mouse>/leftButton");
    EXPECT_EQ(touch->Bindings()[1].path, "<Touchscreen>/Press");
}

TEST_F(GameActionMapTest, UiMapAndControlSchemesAreCarried) {
    const auto result = ReadGameMap();
    ASSERT_TRUE(result.asset) << result.error;
    const auto* ui = result.asset->FindActionMap("UI");
    ASSERT_NE(ui, nullptr);
    for (const char* name :
         {"Navigate", "Submit", "Cancel", "Point", "Click", "RightClick", "MiddleClick",
          "ScrollWheel", "TrackedDevicePosition", "TrackedDeviceOrientation"}) {
        EXPECT_NE(ui->FindAction(name), nullptr) << name;
    }
    EXPECT_EQ(ui->ActionCount(), 10u);

    const std::pair<const char*, std::vector<std::string>> schemes[] = {
        {"Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
        {"Gamepad", {"<Gamepad>"}},
        {"Touch", {"<Touchscreen>"}},
        {"Joystick", {"<Joystick>"}},
        {"XR", {"<XRController>"}}};
    ASSERT_EQ(result.asset->ControlSchemes().size(), 5u);
    for (const auto& [name, devices] : schemes) {
        const auto* scheme = result.asset->FindControlScheme(name);
        ASSERT_NE(scheme, nullptr) << name;
        EXPECT_EQ(scheme->bindingGroup, name);
        ASSERT_EQ(scheme->devices.size(), devices.size()) << name;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            EXPECT_EQ(scheme->devices[i].devicePath, devices[i]);
            EXPECT_FALSE(scheme->devices[i].isOptional);
        }
    }
}

TEST(InputActionAssetReaderTest, BadTextIsRefusedWithTheFieldPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", "malformed JSON"},
        {"[]", "expected an object"},
        {R"({"maps": []})", "name: missing"},
        {R"({"name": "A", "maps": [{"actions": []}]})", "maps[0].name: missing"},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Axis"}]}]})",
         "maps[0].actions[0].type: unknown action type \"Axis\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Button",
            "initialStateCheck": "yes"}]}]})",
         "maps[0].actions[0].initialStateCheck: expected a boolean"},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Button"}],
            "bindings": [{"path": "<Mouse>/leftButton", "action": "Y"}]}]})",
         "maps[0].bindings[0].action: no action \"Y\" in map \"M\""},
        {R"({"name": "A", "maps": [{"name": "M", "actions": [{"name": "X", "type": "Button"},
            {"name": "X", "type": "Value"}]}]})",
         "maps[0].actions[1].name: duplicate action \"X\""},
    };
    for (const auto& [text, error] : cases) {
        const auto result = InputActionAssetReader::Read(text);
        EXPECT_FALSE(result.asset) << text;
        EXPECT_EQ(result.error, error) << text;
    }
}

}  // namespace Quillbarrow::Tests
