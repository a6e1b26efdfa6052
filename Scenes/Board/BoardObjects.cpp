/*
 * Puts the battle scene's board together: camera, card services, grid cells, spawn points and coin
 * flights. Add creates the objects in code and collects pointers to their parts in Authored
 * structs, which are moved into the manager components once filled. AddCardServices can also be
 * called without the rest of the board. Sprites come from the render module, which may be absent;
 * the objects are then built the same way but with no sprite set.
 */
#include "Scenes/Board/BoardObjects.h"

#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiParticleEmitter.h"
#include "Scenes/Board/CardTemplates.h"
#include "Scenes/SortingLayers.h"
#include "Scripts/Concretes/Handlers/InGameCoinSpriteAnimationHandler.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/Managers/AttractorManager.h"
#include "Scripts/Concretes/Managers/CardManager.h"
#include "Scripts/Concretes/Managers/ColorManager.h"
#include "Scripts/Concretes/Managers/GridManager.h"

namespace Quillbarrow::Scenes::Board {

namespace {

using ScriptableObjects::SoldierDataContainerSO;

std::shared_ptr<SoldierDataContainerSO> LoadKind(const Helpers::ContentReader& content,
                                                 std::string_view field, const std::string& path,
                                                 Engine::Resources& resources) {
    // The file is looked for before Load, which takes the path without its extension, so a wrong
    // name gives a null kind and a warning on the field that holds it.
    if (path.empty() || !resources.ReadText(path + ".json")) {
        if (content.IsReadable()) {  // else the file was reported as a whole
            content.Warn(field, "names no card kind file \"" + path + "\"; it is left out.");
        }
        return nullptr;
    }
    return resources.Load<SoldierDataContainerSO>(path);
}

std::vector<std::shared_ptr<SoldierDataContainerSO>> LoadKinds(
    const Helpers::ContentReader& content, std::string_view field, Engine::Resources& resources) {
    std::vector<std::shared_ptr<SoldierDataContainerSO>> kinds;
    const std::vector<std::string> paths = content.Strings(field);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Names the entry in a warning by its place in the file, such as _playerDeck[2]. Kinds
        // that are left out leave no gap, so later ones can have a lower position in the result
        // than in the file.
        const std::string entry = std::string(field) + "[" + std::to_string(i) + "]";
        if (auto kind = LoadKind(content, entry, paths[i], resources)) {
            kinds.push_back(std::move(kind));
        }
    }
    return kinds;
}

Managers::CardManager::Authored ReadCardManager(const SceneServices& services) {
    const auto text = services.resources.ReadText(BoardObjects::CardManagerPath);
    const auto content =
        Helpers::ContentReader::Parse(text.value_or(std::string()), BoardObjects::CardManagerPath);
    Managers::CardManager::Authored authored;
    authored.playerDeck = LoadKinds(content, "_playerDeck", services.resources);
    authored.heroCards = LoadKinds(content, "_heroCards", services.resources);
    // The choice is optional: an empty or absent name gives no warning and leaves selectedHeroCard
    // at its default.
    const std::string hero = content.String("_selectedHeroCard", "");
    if (!hero.empty()) {
        authored.selectedHeroCard =
            LoadKind(content, "_selectedHeroCard", hero, services.resources);
    }
    return authored;
}

Engine::SpriteRenderer& AddSprite(Engine::GameObject& object, const Engine::SpriteLibrary* sprites,
                                  const char* sprite, int layer, int order, Engine::Float2 size) {
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>();
    // Size, layer and order are set even without a library, so the layout is the same with or
    // without rendering.
    if (sprites) {
        renderer.SetSprite(sprites->Get(sprite));
    }
    renderer.SetSize(size);
    renderer.SetSortingLayer(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

Engine::Float3 CellPosition(int x, int y) {
    // Columns are centred on x = 0: column 0 lies at (0 - 3) * 1.1 = -3.3 and column 6 at 3.3.
    // Rows count upward from BottomRowY, so row 6 lies at -6.9 + 6.6 = -0.3.
    return {(static_cast<float>(x) - (BoardObjects::Columns - 1) * 0.5f) * BoardObjects::Pitch,
            BoardObjects::BottomRowY + static_cast<float>(y) * BoardObjects::Pitch, 0.0f};
}

void AddCamera(Engine::Scene& scene) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    object.AddComponent<Engine::Camera>().SetOrthographicSize(8.0f);
}

Engine::GameObject& AddRect(Engine::GameObject& parent, const std::string& name,
                            Engine::Float2 anchor, Engine::Float2 position, Engine::Float2 size) {
    Engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

void BuildFlight(Engine::GameObject& root, const Engine::SpriteLibrary* sprites) {
    auto& rect = root.AddComponent<Engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetSizeDelta({10.0f, 10.0f});
    auto& particles = root.AddComponent<Engine::UiParticleEmitter>();
    Engine::ParticleSettings& look = particles.Settings();
    // Replaces the emitter's own defaults: three slower coins in place of eight particles, with
    // more spread in their lifetimes so that they do not all arrive together.
    look.count = 3;
    look.lifetime = 0.9f;
    look.lifetimeJitter = 0.15f;
    look.speedMin = 60.0f;
    look.speedMax = 140.0f;
    look.gravity = 0.0f;
    look.startSize = 26.0f;
    look.endSize = 18.0f;
    look.endColor = Engine::Color::White();
    if (sprites) {
        look.sprite = sprites->Get("Board/CoinIcon");
    }
    // Starts switched off. UiParticleEmitter::Play does nothing on an inactive object, so a flight
    // has to be activated before it is played.
    root.SetActive(false);
}

// The coin icon of the top strip, and the flights that carry coins to it.
void AddCoinFlights(Engine::Scene& scene, const Engine::SpriteLibrary* sprites) {
    Engine::GameObject& canvas = scene.CreateObject("CoinFlights");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(50);
    Engine::GameObject& icon =
        AddRect(canvas, "CoinIcon", {0.0f, 1.0f}, {26.0f, -21.0f}, {34.0f, 34.0f});
    auto& image = icon.AddComponent<Engine::Image>();
    if (sprites) {
        image.SetSprite(sprites->Get("Board/CoinIcon"));
    }
    icon.AddComponent<Handlers::InGameCoinSpriteAnimationHandler>();

    Managers::AttractorManager::Authored authored;
    // Both parents sit at the bottom left corner with no size, so children anchored there count x
    // and y from that corner, as the particle positions do.
    authored.attractorParent = &AddRect(canvas, "Flights", {0.0f, 0.0f}, {}, {});
    authored.attractorPositionParent = &AddRect(canvas, "Anchors", {0.0f, 0.0f}, {}, {});
    // The builder can run after this function has returned, so it captures the library pointer by
    // value; the library has to outlive the template.
    authored.attractorTemplate = Engine::ComponentTemplate<Controllers::AttractorController>::Of<
        Controllers::AttractorController>(
        "CoinFlight", [sprites](Engine::GameObject& root, Controllers::AttractorController&) {
            BuildFlight(root, sprites);
        });
    authored.startPositionTemplate =
        Engine::ComponentTemplate<Controllers::AttractorStartPositionController>::Of<
            Controllers::AttractorStartPositionController>(
            "CoinFlightStart",
            [](Engine::GameObject& root, Controllers::AttractorStartPositionController&) {
                auto& rect = root.AddComponent<Engine::RectTransform>();
                rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
                root.SetActive(false);
            });
    canvas.AddComponent<Managers::AttractorManager>(std::move(authored));
}

}  // namespace

void BoardObjects::AddCardServices(Engine::Scene& scene, const SceneServices& services,
                                   Engine::GameObject* cardParent) {
    const auto colours = services.resources.ReadText(ColorModelsPath);
    Engine::GameObject& object = scene.CreateObject("CardManager");
    object.AddComponent<Managers::ColorManager>(
        Managers::ColorManager::ReadColorModels(colours.value_or(std::string()), ColorModelsPath));
    // Before any card kind loads: the kinds resolve their template and animator names through
    // the registry.
    CardTemplates::Register(services.resources.Names(),
                            services.render ? &services.render->Sprites() : nullptr);
    Engine::AnimatorOverrideController::ServeNames(services.resources, AnimatorFolder);
    Managers::CardManager::Authored authored = ReadCardManager(services);
    authored.cardParent = cardParent;
    object.AddComponent<Managers::CardManager>(std::move(authored));
}

void BoardObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    AddCamera(scene);
    Engine::GameObject& board = scene.CreateObject("Board");
    AddCardServices(scene, services, &board.CreateChild("Cards"));
    const Engine::SpriteLibrary* sprites = services.render ? &services.render->Sprites() : nullptr;

    Engine::GameObject& backdrop = board.CreateChild("Backdrop");
    // Middle of the rows: -6.9 + 6 * 1.1 * 0.5 = -3.6. The size below is 7 * 1.1 + 0.3 = 8 each
    // way, which leaves a margin of 0.15 around the cells.
    backdrop.GetTransform().SetPosition({0.0f, BottomRowY + (Rows - 1) * Pitch * 0.5f, 0.0f});
    AddSprite(backdrop, sprites, "Board/Backdrop", SortingLayers::Board, 0,
              {Columns * Pitch + 0.3f, Rows * Pitch + 0.3f});

    Managers::GridManager::Authored grid;
    grid.loopLength = {Columns, Rows};
    // Nodes are pushed row by row from the bottom left, so cell x,y has index y * Columns + x:
    // cell 2,1 has index 9. Swapping the loops would change the order the GridManager receives.
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            Engine::GameObject& cell =
                board.CreateChild("Node " + std::to_string(x) + "," + std::to_string(y));
            cell.GetTransform().SetPosition(CellPosition(x, y));
            AddSprite(cell, sprites, "Board/Cell", SortingLayers::Board, 1, {1.04f, 1.04f});
            auto& collider = cell.AddComponent<Engine::BoxCollider2D>();
            // As wide as the pitch, so neighbouring colliders meet without a gap, while the 1.04
            // sprites leave a line of 0.06 between cells.
            collider.SetSize({Pitch, Pitch});
            collider.SetLayer(Controllers::NodeController::ColliderLayer);
            // Cards fall through locked cells, so the cover draws above the cards.
            Engine::GameObject& cover = cell.CreateChild("Cover");
            // Shares the Card layer with the card parts, whose orders run from 0 to 4 in
            // CardTemplates, so 20 puts it in front of them.
            auto& coverRenderer = AddSprite(cover, sprites, "Board/LockCover", SortingLayers::Card,
                                            20, {1.06f, 1.06f});
            grid.nodes.push_back(&cell.AddComponent<Controllers::NodeController>(
                Controllers::NodeController::Authored{&coverRenderer, &collider}));
        }
    }
    for (int x = 0; x < Columns; ++x) {
        Engine::GameObject& point = board.CreateChild("Spawn " + std::to_string(x));
        // One pitch above the top row: -0.3 + 1.1 = 0.8. SpawnY is a constant of its own, so a
        // change to Rows, Pitch or BottomRowY needs a new value there to keep that distance. The
        // index in spawnPoints is the column.
        point.GetTransform().SetPosition({CellPosition(x, 0).x, SpawnY, 0.0f});
        grid.spawnPoints.push_back(&point);
    }
    // Comes after both loops, because grid is moved from here and can take no more nodes or spawn
    // points.
    board.AddComponent<Managers::GridManager>(std::move(grid));
    AddCoinFlights(scene, sprites);
}

}  // namespace Quillbarrow::Scenes::Board
