#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/SoundDefinition.h"

namespace Quillbarrow::Engine {

// The game's clips by name, synthesized from their definitions when first played.
class AudioClipLibrary {
public:
    // A name already present keeps its first clip, with a warning.
    std::shared_ptr<const AudioClip> Define(const SoundDefinition& definition);
    // Adds every sound of a definitions file; bad fields are logged. Returns how many were added.
    int LoadDefinitions(std::string_view jsonText, std::string_view file);

    [[nodiscard]] std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    // Like Find, but logs a warning (once per name) for an unknown name.
    [[nodiscard]] std::shared_ptr<const AudioClip> Get(std::string_view name) const;
    [[nodiscard]] std::size_t Count() const { return _clips.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> _clips;
    mutable std::unordered_set<std::string> _reportedMissing;
};

}  // namespace Quillbarrow::Engine
