/*
 * Builds the scene's sound manager from the list of sound models. Add makes sure the clips are
 * loaded, parses the list, turns each accepted entry into a SoundModel whose voices are child
 * objects, and hands the finished vector to the SoundManager component. Entries can be left out,
 * so a missing or empty list still gives a manager, one without sounds.
 */
#include "Scenes/Audio/SoundManagerObject.h"

#include <set>
#include <string>

#include "Engine/Audio/AudioModule.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/Managers/SoundManager.h"

namespace Quillbarrow::Scenes::Audio {

namespace {

// Null without an audio module; the voices are then still built, with a null clip.
std::shared_ptr<const Engine::AudioClip> ClipOf(const SceneServices& services,
                                                Enums::SoundName name) {
    return services.audio ? services.audio->Clips().Get(Enums::ToString(name)) : nullptr;
}

Models::SoundModel MakeVoices(const SceneServices& services, Engine::GameObject& parent,
                              Enums::SoundName name, int voices) {
    Models::SoundModel model;
    model.SoundName = name;
    const auto clip = ClipOf(services, name);
    for (int i = 0; i < voices; ++i) {
        auto& voice =
            parent.CreateChild(std::string(Enums::ToString(name)) + " " + std::to_string(i));
        auto& source = voice.AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        model.Sounds.emplace_back(voice.AddComponent<Controllers::SoundController>(source));
    }
    return model;
}

// Reads one listed name; false when it is to be left out.
bool ReadEntry(const Helpers::ContentReader& entry, std::set<Enums::SoundName>& seen,
               Enums::SoundName& name, int& voices, int& index) {
    name = entry.Enum("SoundName", Enums::SoundName::None);
    // None is also the fallback for the name, and testing it first keeps it out of seen. When a
    // name is listed twice, the first entry wins.
    if (name == Enums::SoundName::None || !seen.insert(name).second) {
        entry.Warn("SoundName", "is None or listed before; the entry is left out.");
        return false;
    }
    voices = entry.Int("Voices", 1, {1, SoundManagerObject::MaxVoices});
    index = entry.Int("Index", 0);
    // With 3 voices, -1, 0, 1 and 2 pass and 3 becomes 0. Voices is read first because it sets
    // this limit.
    if (index < -1 || index >= voices) {
        entry.Warn("Index", "must be -1 or one of the voices; using 0.");
        index = 0;
    }
    return true;
}

}  // namespace

void SoundManagerObject::EnsureClips(const SceneServices& services) {
    Engine::AudioModule* audio = services.audio;
    // ButtonClick stands for the whole file: once that clip is found, the definitions are taken as
    // loaded.
    if (!audio || audio->Clips().Find(Enums::ToString(Enums::SoundName::ButtonClick))) {
        return;
    }
    const auto text = services.resources.ReadText(ClipsPath);
    audio->Clips().LoadDefinitions(text.value_or(std::string()), ClipsPath);
}

void SoundManagerObject::Add(Engine::Scene& scene, const SceneServices& services) {
    // Comes before the entries, since MakeVoices gives each source its clip as it is created.
    EnsureClips(services);
    const auto text = services.resources.ReadText(ModelsPath);
    const auto content = Helpers::ContentReader::Parse(text.value_or(std::string()), ModelsPath);
    Engine::GameObject& object = scene.CreateObject("SoundManager");
    std::vector<Models::SoundModel> models;
    std::set<Enums::SoundName> seen;
    for (const Helpers::ContentReader& entry : content.Array("_soundModels")) {
        Enums::SoundName name{};
        int voices = 1;
        int index = 0;
        if (ReadEntry(entry, seen, name, voices, index)) {
            models.push_back(MakeVoices(services, object, name, voices));
            models.back().Index = index;
        }
    }
    object.AddComponent<Managers::SoundManager>(std::move(models));
}

}  // namespace Quillbarrow::Scenes::Audio
