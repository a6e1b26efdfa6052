/*
 * Checks when and in what order the runtime ticks its modules. Each recorder module appends its
 * letter and the stage name to one shared list, so after a few frames the list holds the full tick
 * sequence for comparison. The runtime takes a module through EmplaceModule and, optionally, a
 * written order per stage through SetModuleOrder; both come before the frames that are to show
 * them. An order that contradicts the stages a module serves surfaces as an exception while a
 * frame runs, not when the order is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Shared by all recorders because the runtime holds the modules; the tests read this list instead
// of keeping references to them.
std::vector<std::string> g_ticks;

// The letter is a template argument so that each recorder is a distinct type, which is what typeid
// needs to tell modules apart in a written order.
template <char Name>
class Recorder : public RuntimeModule {
public:
    explicit Recorder(FrameStages stages) : _stages(stages) {}
    [[nodiscard]] FrameStages Stages() const override { return _stages; }
    void Tick(FrameStage stage) override {
        g_ticks.push_back(std::string(1, Name) + "@" + std::string(FrameStageName(stage)));
    }

private:
    FrameStages _stages;
};

using A = Recorder<'a'>;
using B = Recorder<'b'>;
using C = Recorder<'c'>;

class ModuleOrderTest : public RuntimeFixture {
protected:
    // The list outlives a single test, so ticks left by an earlier one are dropped before the
    // first frame.
    ModuleOrderTest() { g_ticks.clear(); }
};

TEST_F(ModuleOrderTest, AModuleIsTickedOnlyAtTheStagesItServes) {
    Rt().EmplaceModule<A>(FrameStages{FrameStage::Update, FrameStage::Draw});
    // An empty stage set is allowed: B is added but contributes no entry in either frame.
    Rt().EmplaceModule<B>(FrameStages{});
    Frames(2);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"a@Update", "a@Draw", "a@Update", "a@Draw"}));
}

TEST_F(ModuleOrderTest, AWrittenOrderBeatsTheOrderModulesWereAddedIn) {
    Rt().EmplaceModule<A>(FrameStages{FrameStage::Input, FrameStage::Draw});
    Rt().EmplaceModule<B>(FrameStages{FrameStage::Input, FrameStage::Draw});
    Rt().EmplaceModule<C>(FrameStages{FrameStage::Input});
    // Draw has no written order: the modules run as they were added.
    Rt().SetModuleOrder({{FrameStage::Input, {typeid(C), typeid(B), typeid(A)}}});
    Frames(1);
    EXPECT_EQ(g_ticks,
              (std::vector<std::string>{"c@Input", "b@Input", "a@Input", "a@Draw", "b@Draw"}));
    // ModulesAt reports the modules in the written order too, so C, added last, comes first.
    const std::vector<const RuntimeModule*> input = Rt().ModulesAt(FrameStage::Input);
    ASSERT_EQ(input.size(), 3u);
    EXPECT_EQ(Rt().ModuleType(*input[0]), std::type_index(typeid(C)));
}

TEST_F(ModuleOrderTest, AnOrderNamingAnAbsentModuleSkipsIt) {
    Rt().EmplaceModule<B>(FrameStages{FrameStage::Tween});
    // A is named but was not added. That is tolerated, while leaving out a module that is present
    // is an error.
    Rt().SetModuleOrder({{FrameStage::Tween, {typeid(A), typeid(B)}}});
    Frames(1);
    EXPECT_EQ(g_ticks, (std::vector<std::string>{"b@Tween"}));
}

// A module left out of a stage's order, or placed at a stage it does not serve, stops the
// frame with a message naming both, before any module is ticked.
TEST_F(ModuleOrderTest, AModuleTheOrderMisplacesIsNamed) {
    struct Case {
        std::vector<StageOrder> order;
        std::string message;
    };
    // The recorder letters appear in the messages as character codes: 97 is 'a' and 98 is 'b'. The
    // first order forgets B at Async. The second gives Async a complete order, so the remaining
    // conflict is A being placed at Gui.
    const std::vector<Case> cases = {
        {{{FrameStage::Async, {typeid(A)}}},
         "Recorder<(char)98> serves at the Async stage but the module order has no place for it"},
        {{{FrameStage::Async, {typeid(A), typeid(B)}}, {FrameStage::Gui, {typeid(A)}}},
         "Recorder<(char)97> at the Gui stage, which it does not serve"},
    };
    Rt().EmplaceModule<A>(FrameStages{FrameStage::Async});
    Rt().EmplaceModule<B>(FrameStages{FrameStage::Async});
    for (const Case& c : cases) {
        Rt().SetModuleOrder(c.order);
        try {
            Frames(1);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // Holds after both cases: even A, correctly placed at Async in each, is not ticked.
        EXPECT_TRUE(g_ticks.empty());
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
