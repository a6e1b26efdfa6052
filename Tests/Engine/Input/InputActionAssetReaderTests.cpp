/*
 * Checks how JSON text becomes an input action asset with maps, actions, bindings and control
 * schemes. The fixture tests read the game's own file and compare it with what the game relies on.
 * The others feed in small texts with faults: a bad field costs one message and at most its own
 * entry, while text that is no JSON object gives no asset at all. Messages start with the source
 * name passed to the reader.
 */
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
        // A missing resource fails the expectation but does not end the test; the empty text then
        // yields no asset, and the caller's assertion on the asset stops it.
        const auto text = Rt().GetResources().ReadText("Input/InputSystem_Actions.json");
        EXPECT_TRUE(text.has_value());
        return InputActionAssetReader::Read(text.value_or(""), "Input/InputSystem_Actions.json");
    }
};

TEST_F(GameActionMapTest, PlayerMapHasTheTouchActionsAndBindings) {
    const auto result = ReadGameMap();
    ASSERT_TRUE(result.asset);
    EXPECT_TRUE(result.errors.empty()) << ::testing::PrintToString(result.errors);
    EXPECT_EQ(result.asset->Name(), "InputSystem_Actions");

    // Actions are looked up as "map/action". The pointer leads into the asset owned by result, so
    // result has to stay alive while it is used.
    const auto* position = result.asset->FindAction("Player/TouchPosition");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->Type(), InputActionType::Value);
    EXPECT_EQ(position->ExpectedControlType(), "Vector2");
    EXPECT_TRUE(position->InitialStateCheck());
    // The size is asserted before indexing. Bindings keep a fixed order, mouse before touchscreen.
    ASSERT_EQ(position->Bindings().size(), 2u);
    EXPECT_EQ(position->Bindings()[0].path, "<Mouse>/position");
    EXPECT_EQ(position->Bindings()[0].groups, "Keyboard&Mouse");
    EXPECT_EQ(position->Bindings()[1].path, "<Touchscreen>/position");
    EXPECT_EQ(position->Bindings()[1].groups, "Touch");

    const auto* touch = result.asset->FindAction("Player/Touch");
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->Type(), InputActionType::Button);
    // Unlike the position, the press is not checked on enabling.
    EXPECT_FALSE(touch->InitialStateCheck());
    ASSERT_EQ(touch->Bindings().size(), 2u);
    EXPECT_EQ(touch->Bindings()[0].path, "<Mouse>/leftButton");
    EXPECT_EQ(touch->Bindings()[1].path, "<Touchscreen>/Press");
}

TEST_F(GameActionMapTest, UiMapAndControlSchemesAreCarried) {
    const auto result = ReadGameMap();
    ASSERT_TRUE(result.asset);
    const auto* ui = result.asset->FindActionMap("UI");
    ASSERT_NE(ui, nullptr);
    // Together with the count of 10 below, finding these ten names proves that the map holds
    // exactly these actions.
    for (const char* name :
         {"Navigate", "Submit", "Cancel", "Point", "Click", "RightClick", "MiddleClick",
          "ScrollWheel", "TrackedDevicePosition", "TrackedDeviceOrientation"}) {
        EXPECT_NE(ui->FindAction(name), nullptr) << name;
    }
    EXPECT_EQ(ui->ActionCount(), 10u);

    // Each scheme name with its devices in order; the name also has to equal the scheme's binding
    // group.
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
        // Asserted first, because the loop indexes both lists with the same counter.
        ASSERT_EQ(scheme->devices.size(), devices.size()) << name;
        for (std::size_t i = 0; i < devices.size(); ++i) {
            EXPECT_EQ(scheme->devices[i].devicePath, devices[i]);
            EXPECT_FALSE(scheme->devices[i].isOptional);
        }
    }
}

// Each case adds one bad field after a good action "Keep" and its binding: one message names
// the file and the field, and the rest of the map is still read.
TEST(InputActionAssetReaderTest, OneBadFieldIsReportedAndTheRestIsKept) {
    // Every case fills either action or binding and leaves the other empty, so a single fault is
    // present at a time.
    struct Case {
        const char* action;   // appended to the actions
        const char* binding;  // appended to the bindings
        const char* message;
        bool extraKept;  // whether the action "Extra" is read
    };
    // "Keep" takes index 0 in both lists, so the faulty entry is reported at index 1. A bad or
    // missing type, flag or group falls back to a default and the entry stays; a missing name or
    // path, a duplicate name or an unknown action drops the entry.
    const Case cases[] = {
        {R"({"name": "Extra", "type": "Axis"})", "",
         "A.json: maps[0].actions[1].type: expected one of Value, Button, PassThrough; "
         "using Value.",
         true},
        {R"({"name": "Extra", "type": "Button", "initialStateCheck": "yes"})", "",
         "A.json: maps[0].actions[1].initialStateCheck: expected true or false; using false.",
         true},
        {R"({"name": "Extra"})", "", "A.json: maps[0].actions[1].type: is missing; using Value.",
         true},
        {R"({"type": "Button"})", "",
         "A.json: maps[0].actions[1].name: is missing; the action is left out.", false},
        {R"({"name": "Keep", "type": "Value"})", "",
         "A.json: maps[0].actions[1].name: duplicate action \"Keep\"; it is left out.", false},
        {"", R"({"path": "<Mouse>/rightButton", "action": "Y"})",
         "A.json: maps[0].bindings[1].action: no action \"Y\" in map \"M\"; the binding is left "
         "out.",
         false},
        {"", R"({"action": "Keep"})",
         "A.json: maps[0].bindings[1].path: is missing; the binding is left out.", false},
        {"", R"({"path": "<Mouse>/x", "action": "Keep", "groups": 7})",
         "A.json: maps[0].bindings[1].groups: expected a text; using \"\".", false},
    };
    for (const Case& c : cases) {
        // The comma is written only when there is something to append: an empty extra gives
        // "[kept]", since a trailing comma would be a second fault in the text.
        const auto list = [](const char* kept, const char* extra) {
            return std::string("[") + kept + (*extra ? ", " : "") + extra + "]";
        };
        // The second map has neither actions nor bindings. It must add no message of its own, and
        // finding it later shows that reading went on past the fault.
        const std::string text =
            std::string(R"({"name": "A", "maps": [{"name": "M", "actions": )") +
            list(R"({"name": "Keep", "type": "Button"})", c.action) + ", \"bindings\": " +
            list(R"({"path": "<Mouse>/leftButton", "action": "Keep"})", c.binding) +
            R"(}, {"name": "Other"}]})";
        SCOPED_TRACE(text);
        Engine::LogCapture log;
        const auto result = InputActionAssetReader::Read(text, "A.json");
        ASSERT_TRUE(result.asset);
        // Comparing the whole list proves both the exact wording and that no second message
        // follows from the first fault.
        EXPECT_EQ(result.errors, std::vector<std::string>{c.message});
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
        const auto* keep = result.asset->FindAction("M/Keep");
        ASSERT_NE(keep, nullptr);
        // Also covers the duplicate case: the second "Keep" is a Value action, so a Button here
        // means the first one won.
        EXPECT_EQ(keep->Type(), InputActionType::Button);
        ASSERT_FALSE(keep->Bindings().empty());
        EXPECT_EQ(keep->Bindings()[0].path, "<Mouse>/leftButton");
        // The binding cases never define "Extra", so they expect it to be absent.
        EXPECT_EQ(result.asset->FindAction("M/Extra") != nullptr, c.extraKept);
        EXPECT_NE(result.asset->FindActionMap("Other"), nullptr);
    }
}

TEST(InputActionAssetReaderTest, TextThatIsNoObjectGivesNoAssetAndOneError) {
    // Nothing at all, broken JSON, and valid JSON whose root is an array. They are logged as
    // errors, where a single bad field is only a warning.
    for (const char* text : {"", "{not json", "[]"}) {
        Engine::LogCapture log;
        const auto result = InputActionAssetReader::Read(text, "A.json");
        EXPECT_FALSE(result.asset) << text;
        ASSERT_EQ(result.errors.size(), 1u) << text;
        // Only the source name is compared; the rest of the message is left open.
        EXPECT_TRUE(result.errors[0].starts_with("A.json: ")) << text;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << text;
    }
    // An object without a name is still an asset. The map is dropped for its missing name although
    // it has an id, and the messages run from the root inwards.
    const auto nameless = InputActionAssetReader::Read(R"({"maps": [{"id": "1"}]})", "B.json");
    ASSERT_TRUE(nameless.asset);
    const std::vector<std::string> expected = {
        "B.json: name: is missing; using \"\".",
        "B.json: maps[0].name: is missing; the map is left out."};
    EXPECT_EQ(nameless.errors, expected);
}

}  // namespace Quillbarrow::Tests
