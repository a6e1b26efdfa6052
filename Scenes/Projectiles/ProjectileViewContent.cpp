/*
 * Reads the projectile view file in two independent passes. ReadModels yields the lists that map
 * projectile names to component types, and ReadTemplates yields the pool templates that draw those
 * types, which FillPools copies into the pool manager's fields. Each pass fills only its own half
 * of the result and leaves the other half empty. The class names written in the JSON connect the
 * two halves, so they must match the tables and the template calls below.
 */
#include "Scenes/Projectiles/ProjectileViewContent.h"

#include <typeindex>

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scenes/SceneSprites.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Controllers/ElfArcherProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/ElfSoldierFxController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/HumanWarriorSoldierFxController.h"
#include "Scripts/Concretes/Controllers/WizardProjectileVisualController.h"
#include "Scripts/Concretes/Controllers/WizardSoldierFxController.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"

namespace Quillbarrow::Scenes::Projectiles {

namespace {

using namespace Controllers;
using Helpers::ContentReader;
using Managers::PoolManager;

// Pairs a class name as written in the content with its C++ type; type_index is used because it
// can be copied and compared, unlike type_info.
struct ViewClass {
    const char* name;
    std::type_index type;
};
// The classes allowed in the projectile list. A new view class needs a row here and a template in
// ReadTemplates.
const ViewClass ViewClasses[] = {
    {"ElfArcherProjectileVisualController", typeid(ElfArcherProjectileVisualController)},
    {"HumanWarriorProjectileVisualController", typeid(HumanWarriorProjectileVisualController)},
    {"WizardProjectileVisualController", typeid(WizardProjectileVisualController)},
};
// Kept apart from the views, so an effect class named in the projectile list is rejected, and the
// other way round.
const ViewClass EffectClasses[] = {
    {"ElfSoldierFxController", typeid(ElfSoldierFxController)},
    {"HumanWarriorSoldierFxController", typeid(HumanWarriorSoldierFxController)},
    {"WizardSoldierFxController", typeid(WizardSoldierFxController)},
};

// The models of a list: a known name and one of the allowed classes, else left out.
template <class Model, std::size_t N>
std::vector<Model> ReadModelList(const ContentReader& content, const char* field,
                                 const ViewClass (&classes)[N]) {
    std::vector<Model> models;
    for (const ContentReader& entry : content.Array(field)) {
        const auto name = entry.Enum("ProjectileName", Enums::ProjectileName::None);
        const std::string template_ = entry.String("Template", "");
        const ViewClass* found = nullptr;
        for (const ViewClass& candidate : classes) {
            // Keeps an earlier match when this row differs; the names in each table are unique, so
            // at most one row matches.
            found = template_ == candidate.name ? &candidate : found;
        }
        // The name is tested first, so an entry with both problems gets one warning, about its
        // name. Entries that repeat a name are all kept, in file order.
        if (name == Enums::ProjectileName::None) {
            entry.Warn("ProjectileName", "is None; the entry is left out.");
        } else if (!found) {
            entry.Warn("Template", "is not a view class of this list; the entry is left out.");
        } else {
            models.push_back(Model{name, found->type});
        }
    }
    return models;
}

// Finds the sprite a look names. With no library it returns an invalid sprite without a warning;
// with a library but no match it falls back to the white sprite, so the object still shows.
Engine::Sprite SpriteOf(const ContentReader& look, Engine::SpriteLibrary* sprites) {
    const std::string name = look.String("Sprite", "");
    Engine::Sprite sprite = sprites ? sprites->Find(name) : Engine::Sprite{};
    if (sprites && !sprite.IsValid()) {
        if (look.IsReadable()) {  // else the file was reported as a whole
            look.Warn("Sprite", "names no sprite; drawn as a plain square.");
        }
        sprite = sprites->White();
    }
    return sprite;
}

// Makes the pool template for one view class. The name serves both as the key under "_views" and
// as the template's name.
template <class View>
PoolManager::Template ViewTemplate(const ContentReader& views, const char* name,
                                   Engine::SpriteLibrary* sprites) {
    const ContentReader look = views.Object(name);
    const Engine::Sprite sprite = SpriteOf(look, sprites);
    const Engine::Float2 size{look.Float("Width", 0.5f), look.Float("Height", 0.5f)};
    // Sprite and size are captured by value because the callback can run after this function's
    // locals are gone.
    return PoolManager::Template::Of<View>(name, [sprite, size](Engine::GameObject& root, View&) {
        auto& renderer = root.AddComponent<Engine::SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize(size);
        renderer.SetSortingLayer(SortingLayers::Projectile);
    });
}

// Starts from the engine's default settings and passes each default as the fallback, so a field
// left out of the file keeps it.
Engine::ParticleSettings ReadParticles(const ContentReader& look, Engine::SpriteLibrary* sprites) {
    Engine::ParticleSettings s;
    s.count = look.Int("Count", s.count);
    s.lifetime = look.Float("Lifetime", s.lifetime);
    s.speedMin = look.Float("SpeedMin", s.speedMin);
    s.speedMax = look.Float("SpeedMax", s.speedMax);
    // Direction is asked for only when the file has it; otherwise the default stays.
    s.direction = look.Has("Direction") ? look.Float("Direction", s.direction) : s.direction;
    s.spread = look.Float("Spread", s.spread);
    s.gravity = look.Float("Gravity", s.gravity);
    s.startSize = look.Float("StartSize", s.startSize);
    s.endSize = look.Float("EndSize", s.endSize);
    s.startColor = look.Color("StartColor", s.startColor);
    s.endColor = look.Color("EndColor", s.endColor);
    s.sprite = SpriteOf(look, sprites);
    // One bad value replaces both: a count of 0 with a lifetime of 2 becomes 12 particles for 0.4
    // s, not 12 for 2 s.
    if (s.count < 1 || s.lifetime <= 0.0f) {
        look.Warn("Count", "and Lifetime must be positive; using 12 particles for 0.4 s.");
        s.count = 12;
        s.lifetime = 0.4f;
    }
    return s;
}

// Like ViewTemplate, but the callback also sets the sound on the effect component, which is None
// when the file names none, and adds an emitter in place of a sprite renderer.
template <class Fx>
PoolManager::Template EffectTemplate(const ContentReader& effects, const char* name,
                                     Engine::SpriteLibrary* sprites) {
    const ContentReader look = effects.Object(name);
    const Enums::SoundName sound = look.Enum("_soundName", Enums::SoundName::None);
    const Engine::ParticleSettings particles = ReadParticles(look, sprites);
    return PoolManager::Template::Of<Fx>(
        name, [sound, particles](Engine::GameObject& root, Fx& fx) {
            fx.SetSoundName(sound);
            auto& emitter = root.AddComponent<Engine::ParticleEmitter>();
            // Settings() gives access to the emitter's own settings, so each emitter gets its own
            // copy of the captured ones.
            emitter.Settings() = particles;
            emitter.SetSortingLayer(SortingLayers::Effect);
        });
}

}  // namespace

// Needs no sprites, so it can run without a render module; unreadable text goes on as an empty
// string.
ProjectileViewContent ProjectileViewContent::LoadModels(const SceneServices& services) {
    return ReadModels(services.resources.ReadText(Path).value_or(""));
}

ProjectileViewContent ProjectileViewContent::LoadTemplates(const SceneServices& services) {
    // The sprite file is ensured before the looks are read, since SpriteOf searches the library at
    // once and would otherwise fall back to white.
    Engine::SpriteLibrary* sprites = EnsureSpriteFile(services, SpritesPath, "Projectiles/Arrow");
    return ReadTemplates(services.resources.ReadText(Path).value_or(""), sprites);
}

ProjectileViewContent ProjectileViewContent::ReadModels(std::string_view text) {
    const ContentReader content = ContentReader::Parse(text, Path);
    ProjectileViewContent result;
    result.ProjectileModels =
        ReadModelList<Models::ProjectileModel>(content, "_projectileModels", ViewClasses);
    result.ParticleModels =
        ReadModelList<Models::ParticleModel>(content, "_particleModels", EffectClasses);
    return result;
}

// A null library is accepted: the templates are still built, with invalid sprites.
ProjectileViewContent ProjectileViewContent::ReadTemplates(std::string_view text,
                                                           Engine::SpriteLibrary* sprites) {
    const ContentReader content = ContentReader::Parse(text, Path);
    ProjectileViewContent result;
    const ContentReader views = content.Object("_views");
    result.Elf = ViewTemplate<ElfArcherProjectileVisualController>(
        views, "ElfArcherProjectileVisualController", sprites);
    result.Human = ViewTemplate<HumanWarriorProjectileVisualController>(
        views, "HumanWarriorProjectileVisualController", sprites);
    result.Wizard = ViewTemplate<WizardProjectileVisualController>(
        views, "WizardProjectileVisualController", sprites);
    const ContentReader effects = content.Object("_effects");
    result.ElfFx =
        EffectTemplate<ElfSoldierFxController>(effects, "ElfSoldierFxController", sprites);
    result.HumanFx = EffectTemplate<HumanWarriorSoldierFxController>(
        effects, "HumanWarriorSoldierFxController", sprites);
    result.WizardFx =
        EffectTemplate<WizardSoldierFxController>(effects, "WizardSoldierFxController", sprites);
    return result;
}

// Overwrites all six fields, so call it on a result of LoadTemplates or ReadTemplates; one from
// the model pass would put empty templates there. It copies, so the content can be used again.
void ProjectileViewContent::FillPools(Managers::PoolManager::Authored& fields) const {
    fields.elfVisualTemplate = Elf;
    fields.humanVisualTemplate = Human;
    fields.wizardVisualTemplate = Wizard;
    fields.elfSoldierFx = ElfFx;
    fields.humanWarriorSoldierFx = HumanFx;
    fields.wizardSoldierFx = WizardFx;
}

}  // namespace Quillbarrow::Scenes::Projectiles
