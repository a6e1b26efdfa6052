/*
 * Registers values under names and checks how content fields resolve to them. A name is answered
 * by an added value or by the lookup function; failing both, the kind's placeholder is returned
 * and the problem is reported through the ContentReader that held the field. A small Widget kind
 * defined here serves most of the tests, and the last one uses object templates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/ContentRegistry.h"
#include "Engine/Core/ObjectTemplate.h"
#include "Engine/Core/Scene.h"

namespace Quillbarrow::Tests {
struct Widget {
    std::string name;
};
}  // namespace Quillbarrow::Tests

namespace Quillbarrow::Engine {
// The specialization has to come before the first use of the registry with Widget. Name is the
// word that appears in messages such as "no widget named", and Placeholder() is what unresolved
// names get until SetPlaceholder replaces it.
template <>
struct ContentKind<Tests::Widget> {
    static constexpr const char* Name = "widget";
    static Tests::Widget Placeholder() { return {"placeholder"}; }
};
}  // namespace Quillbarrow::Engine

namespace Quillbarrow::Tests {
namespace {

using Engine::ContentReader;
using Engine::ContentRegistry;
using Engine::LogCapture;
using Engine::LogLevel;

TEST(ContentRegistryTest, NamesResolveToWhatWasAddedAndUnknownOnesToThePlaceholder) {
    struct Case {
        const char* field;
        std::string expected;
        std::string message;
    };
    const std::string prefix = "W.json: ";
    // Resolving first reads the text and then looks it up. A number or an absent field reads as
    // the empty text, which means none, so it gets the placeholder with the reader's message alone
    // and no second one about an unknown name.
    const Case cases[] = {
        {"known", "added", ""},
        {"served", "looked up: Served", ""},
        {"unknown", "placeholder",
         prefix + "unknown: no widget named \"Nobody\"; using the placeholder."},
        {"none", "placeholder", ""},  // an empty name means none
        {"number", "placeholder", prefix + "number: expected a text; using \"\"."},
        {"absent", "placeholder", prefix + "absent: is missing; using the default."},
    };
    ContentRegistry names;
    const auto unserved = ContentReader::Parse(R"({"w": "Anything"})", "U.json");
    EXPECT_EQ(names.Resolve<Widget>(unserved, "w").name, "placeholder");
    EXPECT_TRUE(unserved.Problems().empty()) << "no widgets are served: nothing to check against";
    names.Add<Widget>("Known", {"added"});
    // Answers for names that were not added; nullopt means that the name is unknown here too.
    names.SetLookup<Widget>([](std::string_view name) -> std::optional<Widget> {
        return name == "Served" ? std::optional<Widget>(Widget{"looked up: Served"}) : std::nullopt;
    });
    const auto content = ContentReader::Parse(
        R"({"known": "Known", "served": "Served", "unknown": "Nobody", "none": "",
            "number": 4})",
        "W.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        LogCapture log;
        // All cases read from one content object, whose list of problems keeps growing, so only
        // the entries added since this count belong to the current case.
        const std::size_t before = content.Problems().size();
        EXPECT_EQ(names.Resolve<Widget>(content, c.field).name, c.expected);
        const std::vector<std::string> reported(content.Problems().begin() + before,
                                                content.Problems().end());
        EXPECT_EQ(reported, c.message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.message});
        EXPECT_EQ(log.Count(LogLevel::Warning), static_cast<int>(reported.size()));
    }
}

TEST(ContentRegistryTest, ListsResolveEachEntryAndTheFirstOfTwoAddsIsKept) {
    LogCapture log;
    ContentRegistry names;
    names.Add<Widget>("A", {"first"});
    // The second add is reported and dropped, which is why "A" resolves to "first" below.
    names.Add<Widget>("A", {"second"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "The widget \"A\" is added twice"));
    names.SetPlaceholder<Widget>({"magenta"});
    const auto content = ContentReader::Parse(R"({"all": ["A", "B", 3]})", "L.json");
    std::vector<std::string> resolved;
    for (const Widget& widget : names.ResolveAll<Widget>(content, "all")) {
        resolved.push_back(widget.name);
    }
    // Three entries in give three widgets out: unlike Strings() on a reader, the wrong type is not
    // skipped but takes the placeholder, so positions still match the file.
    EXPECT_EQ(resolved, (std::vector<std::string>{"first", "magenta", "magenta"}));
    const std::vector<std::string> expected = {
        "L.json: all[1]: no widget named \"B\"; using the placeholder.",
        "L.json: all[2]: expected a text; using \"\"."};
    EXPECT_EQ(content.Problems(), expected);

    // Resetting also brings back the kind's own placeholder in place of "magenta", but leaves the
    // added names in the registry.
    names.ResetLookup<Widget>();
    EXPECT_EQ(names.Placeholder<Widget>().name, "placeholder");
    EXPECT_TRUE(names.Contains(typeid(Widget), "A"));
}

TEST(ContentRegistryTest, AnUnknownTemplateBuildsAnEmptyObjectThatIsSafeToUse) {
    LogCapture log;
    ContentRegistry names;
    // Some template has to be registered, since an unknown name is only reported once there is
    // something to check it against.
    names.Add<Engine::ObjectTemplate>("Cards/Card", Engine::ObjectTemplate("Card", nullptr));
    const auto content = ContentReader::Parse(R"({"_template": "Cards/Knight"})", "C.json");
    const Engine::ObjectTemplate card = names.Resolve<Engine::ObjectTemplate>(content, "_template");
    ASSERT_TRUE(card.IsValid());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "C.json: _template: no template named \"Cards/Knight\""));
    Engine::Scene scene("S", 0);
    Engine::GameObject& made = Engine::Instantiate(card, scene);
    EXPECT_EQ(made.Name(), "(missing template)");
    EXPECT_EQ(made.ChildCount(), 0u);
}

}  // namespace
}  // namespace Quillbarrow::Tests
