/*
 * Maps sound names to shared clips whose samples are rendered later. Definitions arrive singly
 * through Define or as JSON text through LoadDefinitions, which passes each parsed sound to
 * Define. Lookups return null for an unknown name, and Get adds a warning.
 */
#include "Engine/Audio/AudioClipLibrary.h"

#include "Engine/Audio/ClipSynthesizer.h"
#include "Engine/Audio/SoundDefinitionReader.h"
#include "Engine/Core/Log.h"

namespace Quillbarrow::Engine {

std::shared_ptr<const AudioClip> AudioClipLibrary::Define(const SoundDefinition& definition) {
    if (auto existing = Find(definition.name)) {
        Log::Warning("Sound \"" + definition.name + "\" is already defined; keeping the first.");
        return existing;
    }
    auto clip = ClipSynthesizer::Deferred(definition);
    _clips.emplace(definition.name, clip);
    return clip;
}

int AudioClipLibrary::LoadDefinitions(std::string_view jsonText, std::string_view file) {
    const SoundDefinitionReader::Result result = SoundDefinitionReader::Read(jsonText, file);
    int added = 0;
    for (const SoundDefinition& sound : result.sounds) {
        // Checked before Define, whose return value does not tell a new clip from an existing one.
        // A name repeated within the file counts once.
        if (!Find(sound.name)) {
            ++added;
        }
        Define(sound);
    }
    return added;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    const auto it = _clips.find(std::string(name));
    return it == _clips.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name) const {
    auto clip = Find(name);
    // insert reports true just the first time a name is added, which limits the warning to one per
    // name.
    if (!clip && _reportedMissing.insert(std::string(name)).second) {
        Log::Warning("No sound named \"" + std::string(name) + "\".");
    }
    return clip;
}

}  // namespace Quillbarrow::Engine
