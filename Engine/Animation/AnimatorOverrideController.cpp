/*
 * Swaps clips by name while the base controller supplies the states and transitions, and makes
 * overrides loadable by path or by content name. A content name goes through the lookup installed
 * by ServeNames, which turns it into a file path and loads that as a resource. Reading an override
 * in turn loads its base controller through the current Runtime's resources.
 */
#include "Engine/Animation/AnimatorOverrideController.h"

#include <filesystem>
#include <stdexcept>

#include "Engine/Animation/AnimatorControllerReader.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/Runtime.h"

namespace Quillbarrow::Engine {

AnimatorOverrideController::AnimatorOverrideController(
    std::string name, std::shared_ptr<const AnimatorController> base)
    : _name(std::move(name)), _base(std::move(base)) {
    // Machine() dereferences the base unchecked, so null is refused here. The message uses _name
    // because the name argument has been moved from.
    if (!_base) {
        throw std::invalid_argument("override controller \"" + _name + "\" needs a controller");
    }
}

void AnimatorOverrideController::SetOverride(const std::string& originalClip,
                                             std::shared_ptr<const AnimationClip> clip) {
    _overrides[originalClip] = std::move(clip);
}

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ClipOf(
    const AnimatorState& state) const {
    // A state without a clip has no name to match, so it cannot be given one by an override.
    if (state.clip) {
        if (auto it = _overrides.find(state.clip->Name()); it != _overrides.end()) {
            return it->second;
        }
    }
    return state.clip;
}

std::shared_ptr<AnimatorOverrideController> AnimatorOverrideController::LoadResource(
    const std::string& text, const std::string& file) {
    auto result = AnimatorControllerReader::ReadOverride(text, file, [](const std::string& path) {
        return Runtime::Current().GetResources().Load<AnimatorController>(path);
    });
    return std::move(result.value);
}

void AnimatorOverrideController::ServeNames(Resources& resources, std::string folder) {
    using Shared = std::shared_ptr<const AnimatorOverrideController>;
    // The lookup outlasts this call, so it owns the folder string; resources is captured by
    // reference and must outlive it.
    resources.Names().SetLookup<Shared>(
        [&resources, folder = std::move(folder)](std::string_view name) -> std::optional<Shared> {
            const std::string path = folder + "/" + std::string(name);
            const auto file = resources.Resolve(path + ".json");
            std::error_code error;
            // Checking for the file first lets an unknown name return without a load attempt. The
            // error_code overload reports file system errors without throwing.
            if (!file || !std::filesystem::is_regular_file(*file, error)) {
                return std::nullopt;
            }
            Shared loaded = resources.Load<AnimatorOverrideController>(path);
            // A file that exists but gives no controller counts as an unknown name too.
            return loaded ? std::optional<Shared>(std::move(loaded)) : std::nullopt;
        });
}

std::shared_ptr<const AnimatorOverrideController>
ContentKind<std::shared_ptr<const AnimatorOverrideController>>::Placeholder() {
    // Built on the first call and shared afterwards. The constructor needs a base, hence the empty
    // controller.
    static const auto empty = std::make_shared<const AnimatorOverrideController>(
        "(missing animator override)",
        std::make_shared<const AnimatorController>("(missing animator override)"));
    return empty;
}

}  // namespace Quillbarrow::Engine
