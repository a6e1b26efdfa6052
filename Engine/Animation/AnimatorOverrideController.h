#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/ContentKind.h"

namespace Quillbarrow::Engine {

class Resources;

// Runs another controller's state machine with some of its clips replaced, matched by the
// original clip's name. Clips without a replacement play as they are.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    AnimatorOverrideController(std::string name, std::shared_ptr<const AnimatorController> base);

    // For Resources::Load: the base controller is loaded by its content path; problems are
    // logged (see AnimatorControllerReader).
    static std::shared_ptr<AnimatorOverrideController> LoadResource(const std::string& text,
                                                                    const std::string& file);

    // Serves the override names content gives ("Cards/Wizard") to the resources' registry, each
    // loaded once from its file below the folder ("Animators/Cards/Wizard.json").
    static void ServeNames(Resources& resources, std::string folder);

    void SetOverride(const std::string& originalClip, std::shared_ptr<const AnimationClip> clip);

    [[nodiscard]] const std::string& Name() const override { return _name; }
    [[nodiscard]] const AnimatorController& Machine() const override { return *_base; }
    [[nodiscard]] std::shared_ptr<const AnimationClip> ClipOf(
        const AnimatorState& state) const override;

private:
    std::string _name;
    std::shared_ptr<const AnimatorController> _base;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> _overrides;
};

// Content names overrides as shared, read-only controllers. An unknown name resolves to an
// override of an empty controller: an animator given it stays in no state and changes nothing.
template <>
struct ContentKind<std::shared_ptr<const AnimatorOverrideController>> {
    static constexpr const char* Name = "animator override";
    static std::shared_ptr<const AnimatorOverrideController> Placeholder();
};

}  // namespace Quillbarrow::Engine
