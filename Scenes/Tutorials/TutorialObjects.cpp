#include "Scenes/Tutorials/TutorialObjects.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Tutorials/Level1TutorialController.h"
#include "Scripts/Concretes/Tutorials/TutorialManager.h"
#include "Scripts/Concretes/Tutorials/WaveInfoModelReader.h"

namespace Quillbarrow::Scenes::Tutorials {

namespace {

using Abstracts::Tutorials::TutorialController;

const Engine::SpriteLibrary* EnsureSprites(const SceneServices& services) {
    if (!services.render) {
        return nullptr;
    }
    Engine::SpriteLibrary& sprites = services.render->Sprites();
    if (!sprites.Find(TutorialObjects::Finger1).IsValid()) {
        const auto text = services.resources.ReadText(TutorialObjects::SpritesPath);
        sprites.LoadDefinitions(text.value_or(std::string()), TutorialObjects::SpritesPath);
    }
    return &sprites;
}

// The tutorial's finger, hidden until a step shows it.
TutorialController::Fields FingerFields(Engine::GameObject& tutorial, std::string key,
                                        const Engine::SpriteLibrary* sprites) {
    Engine::GameObject& finger = tutorial.CreateChild("Finger");
    auto& renderer = finger.AddComponent<Engine::SpriteRenderer>();
    renderer.SetSize({1.0f, 1.0f});
    renderer.SetSortingLayer(SortingLayers::Effect);
    renderer.SetSortingOrder(TutorialObjects::FingerSortingOrder);
    TutorialController::Fields fields{std::move(key), &finger, &renderer, {}, {}};
    if (sprites) {
        fields.finger1 = sprites->Get(TutorialObjects::Finger1);
        fields.finger2 = sprites->Get(TutorialObjects::Finger2);
        renderer.SetSprite(fields.finger1);
    }
    finger.SetActive(false);
    return fields;
}

}  // namespace

void TutorialObjects::AddGame(Engine::Scene& scene, const SceneServices& services) {
    const Engine::SpriteLibrary* sprites = EnsureSprites(services);
    const auto text = services.resources.ReadText(GameTutorialsPath);
    if (!text) {
        Engine::Log::Warning(std::string(GameTutorialsPath) + ": missing; no battle tutorial.");
    }
    Engine::GameObject& root = scene.CreateObject("Tutorials");
    std::vector<Engine::Ref<TutorialController>> tutorials;
    for (auto& authored : Quillbarrow::Tutorials::WaveInfoModelReader::Read(text.value_or("{}"),
                                                                            GameTutorialsPath)) {
        Engine::GameObject& object = root.CreateChild(authored.key);
        tutorials.emplace_back(
            &object.AddComponent<Quillbarrow::Tutorials::Level1TutorialController>(
                FingerFields(object, authored.key, sprites), std::move(authored.steps)));
    }
    root.AddComponent<Quillbarrow::Tutorials::TutorialManager>(std::move(tutorials));
}

}  // namespace Quillbarrow::Scenes::Tutorials
