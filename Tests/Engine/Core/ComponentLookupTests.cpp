#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

class IMarked {
public:
    virtual ~IMarked() = default;
};
class Base : public Component {};
class Marked final : public Base, public IMarked {};
class Other final : public Component {};

// Lookups remember, per class, whether a component is a T; every answer, the first and the
// remembered ones, is dynamic_cast's, pointer adjustment for an interface included.
TEST(ComponentLookupTest, EachLookupAnswersAsDynamicCastDoes) {
    Scene scene("Lookups", -1);
    GameObject& both = scene.CreateObject("Both");
    Other& other = both.AddComponent<Other>();
    Marked& marked = both.AddComponent<Marked>();
    GameObject& plain = scene.CreateObject("Plain");
    Other& alone = plain.AddComponent<Other>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(both.GetComponent<Base>(), &marked);
        EXPECT_EQ(both.GetComponent<const Marked>(), &marked);
        EXPECT_EQ(both.GetComponent<IMarked>(), static_cast<IMarked*>(&marked));
        EXPECT_EQ(both.GetComponent<Other>(), &other);
        EXPECT_EQ(both.GetComponents<Component>().size(), 2u);
        EXPECT_EQ(plain.GetComponent<Base>(), nullptr);
        EXPECT_EQ(plain.GetComponent<IMarked>(), nullptr);
        EXPECT_EQ(plain.GetComponent<Other>(), &alone);
        EXPECT_EQ(scene.FindAll<IMarked>(), (std::vector<IMarked*>{&marked}));
    }
    Marked loose;  // on no object yet
    EXPECT_EQ(loose.As<IMarked>(), static_cast<IMarked*>(&loose));
    EXPECT_EQ(loose.As<Other>(), nullptr);
}

}  // namespace
}  // namespace Quillbarrow::Tests
