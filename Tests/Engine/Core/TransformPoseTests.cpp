#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Engine/Core/Scene.h"

namespace Quillbarrow::Tests {
namespace {

using namespace Engine;

// Drawing reads an object's whole pose in one walk; scripted battles are pinned to the exact
// floats, so it must give the accessors' values to the bit, at any depth, for any transforms.
TEST(TransformPose, GivesExactlyWhatEachAccessorGivesAtEveryDepth) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> offset(-7.3f, 7.3f);
    std::uniform_real_distribution<float> scale(-3.1f, 3.1f);
    std::uniform_real_distribution<float> angle(-400.0f, 400.0f);
    Scene scene("Poses", -1);
    for (int chain = 0; chain < 40; ++chain) {
        GameObject* object = &scene.CreateObject("Root");
        for (int depth = 0; depth < 20; ++depth) {
            Transform& transform = object->GetTransform();
            transform.SetLocalPosition({offset(random), offset(random), offset(random)});
            transform.SetLocalScale({scale(random), scale(random), scale(random)});
            transform.SetLocalRotation(depth % 4 == 3 ? 0.0f : angle(random));

            SCOPED_TRACE("chain " + std::to_string(chain) + " depth " + std::to_string(depth));
            const Transform::Pose pose = transform.WorldPose();
            const Float3 position = transform.Position();
            const Float3 lossy = transform.LossyScale();
            EXPECT_EQ(pose.position.x, position.x);
            EXPECT_EQ(pose.position.y, position.y);
            EXPECT_EQ(pose.position.z, position.z);
            EXPECT_EQ(pose.scale.x, lossy.x);
            EXPECT_EQ(pose.scale.y, lossy.y);
            EXPECT_EQ(pose.scale.z, lossy.z);
            EXPECT_EQ(pose.rotation, transform.Rotation());
            object = &object->CreateChild("Child");
        }
    }
}

}  // namespace
}  // namespace Quillbarrow::Tests
