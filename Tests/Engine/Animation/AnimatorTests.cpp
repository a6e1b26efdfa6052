/*
 * Checks the animator's state machine and the reader that builds its controllers from JSON. The
 * fixture puts an animator with a small enemy controller into a scene and records the sprite names
 * it sends out; the tests set parameters, advance time by hand or by frames, and compare state
 * names and that record. The reader tests need no scene: they feed in faulty or overlong JSON and
 * compare the exact messages and what is kept. Clip lengths, step size and expected names depend
 * on each other, so a change to one shifts the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Core/Scene.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

using Engine::Animator;
using Engine::AnimatorControllerReader;

namespace {

// An enemy: walks while "IsWalking", attacks on "Attack" only while walking, dies on "Dying"
// from anywhere. Clips are sprite sequences at 10 frames a second.
constexpr const char* EnemyController = R"({
    "name": "Enemy",
    "parameters": [{"name": "IsWalking", "type": "bool"}, {"name": "Attack", "type": "trigger"},
                   {"name": "Dying", "type": "trigger"}, {"name": "Rage", "type": "int",
                    "default": 1}],
    "clips": [
        {"name": "EnemyIdle", "framesPerSecond": 10, "sprites": ["Idle0", "Idle1"]},
        {"name": "EnemyWalk", "framesPerSecond": 10, "sprites": ["Walk0", "Walk1", "Walk2"]},
        {"name": "EnemyAttack", "loop": false, "framesPerSecond": 10, "sprites": ["Hit0", "Hit1"]},
        {"name": "EnemyDie", "loop": false, "framesPerSecond": 10, "sprites": ["Die0"],
         "curves": [{"property": "localScale.x", "keys": [[0, 1], [1, 0]]}]}
    ],
    "states": [{"name": "Idle", "clip": "EnemyIdle"}, {"name": "Walk", "clip": "EnemyWalk"},
               {"name": "Attack", "clip": "EnemyAttack"}, {"name": "Dying", "clip": "EnemyDie"},
               {"name": "Frenzy", "clip": "EnemyWalk", "speed": 2}],
    "defaultState": "Idle",
    "transitions": [
        {"to": "Dying", "conditions": [{"parameter": "Dying"}]},
        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "IsWalking"}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "IsWalking", "mode": "IfNot"}]},
        {"from": "Walk", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
        {"from": "Walk", "to": "Frenzy", "conditions": [{"parameter": "Rage", "mode": "Greater",
                                                          "threshold": 2}]},
        {"from": "Attack", "to": "Walk", "hasExitTime": true, "exitTime": 1}
    ]
})";

// The overrides go from a clip name of the base controller to a clip defined here; they do not
// name states.
constexpr const char* RedEnemy = R"({
    "name": "RedEnemy", "controller": "Enemy",
    "clips": [{"name": "RedWalk", "framesPerSecond": 10, "sprites": ["RedWalk0"]}],
    "overrides": {"EnemyWalk": "RedWalk"}
})";

std::shared_ptr<const Engine::AnimatorController> LoadEnemy() {
    auto result = AnimatorControllerReader::ReadController(EnemyController, "Enemy.json");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    return result.value;
}

std::shared_ptr<const Engine::AnimatorOverrideController> LoadRed(
    std::shared_ptr<const Engine::AnimatorController> base) {
    // The override names its base as "Enemy", and this lookup hands back the controller passed in,
    // so no file is read and a test can check that same base object afterwards.
    auto result = AnimatorControllerReader::ReadOverride(
        RedEnemy, "RedEnemy.json",
        [base](const std::string& path) { return path == "Enemy" ? base : nullptr; });
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    return result.value;
}

// Stands for the sprite renderer the animator's frames go to.
class SpriteTarget : public Engine::Component {};

}  // namespace

class AnimatorTest : public RuntimeFixture {
protected:
    AnimatorTest() {
        enemy = LoadEnemy();
        LoadScene("Enemies", [this](Engine::Scene& scene) {
            auto& object = scene.CreateObject("Enemy");
            animator = &object.AddComponent<Animator>();
            sprites = &object.AddComponent<SpriteTarget>();
            // The sink is bound before the controller is set, so no sprite name can be missed from
            // the first one on. It is tied to the SpriteTarget, whose destruction ends the calls.
            animator->BindSprite(*sprites,
                                 [this](const std::string& name) { shown.push_back(name); });
            animator->SetController(enemy);
        });
    }

    // Steps the animator by hand, 0.05 s at a time, besides the frames.
    void Step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // At 10 sprites a second, two of these steps make one sprite frame.
            animator->Evaluate(0.05f);
        }
    }

    std::shared_ptr<const Engine::AnimatorController> enemy;
    // Both pointers refer to components of the loaded scene and are good only as long as those
    // live.
    Animator* animator = nullptr;
    SpriteTarget* sprites = nullptr;
    std::vector<std::string> shown;
};

TEST_F(AnimatorTest, TriggerStaysPendingUntilATransitionConsumesIt) {
    const int attack = Animator::StringToHash("Attack");
    animator->SetTrigger(attack);
    // Only Walk has a transition on Attack, so in Idle the trigger finds no taker and has to wait.
    Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "no attack from idle";
    EXPECT_TRUE(animator->IsTriggerPending(attack));

    animator->SetBool("IsWalking", true);
    // One step takes one transition at most: this one goes from Idle to Walk though Attack is
    // already pending, and the next goes on to Attack.
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator->IsTriggerPending(attack)) << "consumed";

    Step(4);  // the 0.2 s attack plays out, then back to walking, and no second attack
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    Step(4);
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    // A name is recorded when the sprite changes, not on each step. The three idle steps (0.15 s)
    // give Idle0 and Idle1, and Walk lasts one step, so only Walk0. The attack shows Hit0 and Hit1
    // for 0.1 s each, and the last 0.2 s of walking goes from Walk0 to Walk2.
    const std::vector<std::string> expected = {"Idle0", "Idle1", "Walk0", "Hit0",
                                               "Hit1",  "Walk0", "Walk1", "Walk2"};
    EXPECT_EQ(shown, expected);
}

TEST_F(AnimatorTest, BoolIntAndAnyStateTransitions) {
    animator->SetBool("IsWalking", true);
    Step();
    animator->SetBool("IsWalking", false);
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");

    animator->SetBool("IsWalking", true);
    animator->SetInteger("Rage", 3);
    // The first step enters Walk; the second goes on to Frenzy, since 3 is greater than the
    // threshold of 2. The default of 1 would not be.
    Step(2);
    EXPECT_EQ(animator->CurrentStateName(), "Frenzy");

    // Frenzy has no transition of its own, so only the one without a "from" can leave it.
    animator->SetTrigger("Dying");
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Dying");
    animator->SetTrigger("Dying");
    // Thirty steps are 1.5 s, past the curve's last key at 1 s, where the scale reaches 0. The
    // clip does not loop, so it stays there.
    Step(30);
    EXPECT_EQ(animator->CurrentStateName(), "Dying") << "an any-state move does not re-enter";
    EXPECT_FLOAT_EQ(animator->GetTransform().LocalScale().x, 0.0f) << "curve held at its end";
}

TEST_F(AnimatorTest, OverrideSwapsClipsAndSwappingRestartsTheMachine) {
    animator->SetBool("IsWalking", true);
    animator->SetTrigger("Attack");
    Step();
    ASSERT_EQ(animator->CurrentStateName(), "Walk");

    // Setting a controller puts the machine in its default state at once, without a step, and
    // resets the parameters: the bool is false, the pending Attack is gone and Rage is back at its
    // default of 1. That is why IsWalking has to be set again below.
    animator->SetController(LoadRed(enemy));
    EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the default state";
    EXPECT_FALSE(animator->GetBool(Animator::StringToHash("IsWalking")));
    EXPECT_FALSE(animator->IsTriggerPending(Animator::StringToHash("Attack")));
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Rage")), 1);

    animator->SetBool("IsWalking", true);
    Step(2);
    EXPECT_EQ(animator->CurrentClip()->Name(), "RedWalk");
    EXPECT_EQ(shown.back(), "RedWalk0");
    EXPECT_EQ(enemy->FindState("Walk")->clip->Name(), "EnemyWalk") << "the base is untouched";
}

TEST_F(AnimatorTest, FramesDriveItOnScaledTimeAndDeadSinksAreDropped) {
    animator->SetBool("IsWalking", true);
    Frames(7);  // 0.117 s: idle, then walk at 0.1 s per frame
    EXPECT_EQ(animator->CurrentStateName(), "Walk");
    const std::size_t shownBefore = shown.size();
    sprites->Destroy();
    // The walk changes its sprite every 0.1 s, so this many frames would add names if the
    // destroyed target still received them.
    Frames(30);
    EXPECT_EQ(shown.size(), shownBefore);

    Engine::LogCapture log;
    // Three bad calls are to give two warnings: one for the unknown name, one for the trigger call
    // on a bool, and none for the repeated unknown name.
    animator->SetBool("Unknown", true);
    animator->SetTrigger("IsWalking");  // wrong type
    animator->SetBool("Unknown", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

// A fault costs only the part it is in, and the controller is still built. State One stays without
// its clip, the missing default falls back to the first state, and of four transitions only the
// last remains. The second is lost because its parameter Go was itself left out for its type. The
// messages are compared in order, with clips before parameters although the JSON has them the
// other way round.
TEST(AnimatorControllerReaderTest, FaultyPartsAreReportedAndLeftOut) {
    const auto result = AnimatorControllerReader::ReadController(R"({
        "name": "Bad",
        "parameters": [{"name": "Go", "type": "float"}, {"name": "Run", "type": "bool"}],
        "clips": [{"name": "A", "curves": [{"property": "p", "keys": [[0]]}]}],
        "states": [{"name": "One", "clip": "Missing"}, {"name": "Two", "clip": "A"}],
        "defaultState": "Three",
        "transitions": [{"from": "One", "to": "Nowhere"},
                        {"from": "One", "to": "Two", "conditions": [{"parameter": "Go"}]},
                        {"from": "One", "to": "Two", "conditions": [{"parameter": "Run",
                                                                    "mode": "Maybe"}]},
                        {"from": "One", "to": "Two", "conditions": [{"parameter": "Run"}]}]
    })",
                                                                 "Bad.json");
    ASSERT_TRUE(result.value);
    EXPECT_EQ(result.value->Parameters().size(), 1u);
    EXPECT_EQ(result.value->States().size(), 2u);
    EXPECT_EQ(result.value->FindState("One")->clip, nullptr);
    EXPECT_EQ(result.value->DefaultState(), "One");
    EXPECT_EQ(result.value->Transitions().size(), 1u);
    const std::vector<std::string> expected = {
        "Bad.json: clips[0].curves[0].keys[0]: expected [time, value]",
        "Bad.json: parameters[0].type: unknown parameter type \"float\"",
        "Bad.json: states[0].clip: no clip \"Missing\"",
        "Bad.json: defaultState: no state \"Three\"",
        "Bad.json: transitions[0]: no state \"Nowhere\"; the transition is left out",
        "Bad.json: transitions[1].conditions[0].parameter: no parameter \"Go\"",
        "Bad.json: transitions[2].conditions[0].mode: unknown condition mode \"Maybe\"",
    };
    EXPECT_EQ(result.errors, expected);

    // Without its base an override yields no value at all, and neither does text that is not valid
    // JSON.
    const auto orphan =
        AnimatorControllerReader::ReadOverride(R"({"name": "X", "controller": "Gone"})", "X.json",
                                               [](const std::string&) { return nullptr; });
    EXPECT_FALSE(orphan.value);
    EXPECT_EQ(orphan.errors, std::vector<std::string>{"X.json: controller: cannot load \"Gone\""});
    EXPECT_FALSE(AnimatorControllerReader::ReadController("[1", "Y.json").value);
}

TEST(AnimatorControllerReaderTest, AClipKeepsAtMost1024FramesWithOneMessage) {
    struct Case {
        int frames;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {1024, {}},
        {1025, {"Long.json: clips[0].sprites: more than 1024 frames; the rest are left out."}},
    };
    // The two cases sit at the limit and one past it. In both the last name kept is F1023, so the
    // surplus F1024 is cut from the end.
    for (const Case& c : cases) {
        std::string sprites;
        for (int i = 0; i < c.frames; ++i) {
            sprites += (i ? ", \"F" : "\"F") + std::to_string(i) + "\"";
        }
        const auto result = AnimatorControllerReader::ReadController(
            R"({"name": "Long", "clips": [{"name": "A", "sprites": [)" + sprites +
                R"(]}], "states": [{"name": "S", "clip": "A"}], "defaultState": "S"})",
            "Long.json");
        ASSERT_TRUE(result.value) << c.frames;
        EXPECT_EQ(result.errors, c.errors) << c.frames;
        ASSERT_NE(result.value->FindState("S")->clip, nullptr);
        EXPECT_EQ(result.value->FindState("S")->clip->SpriteFrames().size(), 1024u) << c.frames;
        EXPECT_EQ(result.value->FindState("S")->clip->SpriteFrames().back(), "F1023") << c.frames;
    }
}

}  // namespace Quillbarrow::Tests
