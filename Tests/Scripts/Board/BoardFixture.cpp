/*
 * Builds a working board for tests: the real grid, card and colour managers, wired by the
 * container to fakes for the game, sound, level, attractor and wallet. MakeKind writes a card kind
 * as JSON and loads it against a shared set of card templates. Build writes the grid layout to a
 * file, loads a level that refers to it and assembles the scene. Build has to run before
 * FillBoard, Place and the cell queries, because these go through the Grid and Cards pointers it
 * sets.
 */
#include "Tests/Scripts/Board/BoardFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Engine/Async/Scheduler.h"
#include "Engine/Tween/TweenManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Di/Container.h"
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"
#include "Scripts/Concretes/Managers/SaveLoadManager.h"

namespace Quillbarrow::Tests::Board {

namespace {

// The board's services: real grid, cards and colours; fakes for the rest.
class BoardTestInstaller final : public Engine::Installer {
public:
    // The wallet is bound by reference, which is how a test can read Wallet.Coins after cards have
    // paid into it.
    BoardTestInstaller(FakeWallet& wallet, Engine::Resources& resources, Engine::Time& time)
        : _wallet(wallet), _resources(resources), _time(time) {}
    void InstallBindings(Engine::Container& container) override {
        using namespace Abstracts::Services;
        // These services are looked up among the scene's components, so Build has to add each of
        // these types to an object there.
        container.BindFromComponentInHierarchy<IGameService, FakeGameService>();
        container.BindFromComponentInHierarchy<ISoundService, RecordingSound>();
        container.BindFromComponentInHierarchy<ILevelService, FakeLevelService>();
        container.BindFromComponentInHierarchy<IAttractorService, RecordingAttractor>();
        container.BindFromComponentInHierarchy<IColorService, Managers::ColorManager>();
        container.BindFromComponentInHierarchy<ICardService, CardManager>();
        container.BindFromComponentInHierarchy<IGridService, GridManager>();
        container.BindInstance<Abstracts::DataContainers::IPlayerDataContainer>(_wallet);
        // The save manager is built from the data access layer bound next, which in turn is built
        // from the runtime's Preferences module.
        container.BindNew<ISaveLoadService, Managers::SaveLoadManager,
                          Abstracts::DataAccessLayers::IDataSaveLoadDal>();
        container.BindNew<Abstracts::DataAccessLayers::IDataSaveLoadDal,
                          DataAccessLayers::PlayerPrefsDataSaveLoadDal, Engine::Preferences>();
        container.BindRuntimeModule<Engine::Preferences>();
        container.BindRuntimeModule<Engine::Ecs::World>();
        container.BindInstance<Engine::Resources>(_resources);
        container.BindInstance<Engine::Time>(_time);
    }

private:
    FakeWallet& _wallet;
    Engine::Resources& _resources;
    Engine::Time& _time;
};

// Makes a template whose callback creates the child objects and renderers a card expects as its
// authored parts, then hands them to the card. Card is the concrete controller, while the template
// is typed by the base CardController, so one type of template serves all the kinds of card.
template <class Card>
Engine::ComponentTemplate<CardController> CardTemplate(const std::string& name) {
    return Engine::ComponentTemplate<CardController>::Of<Card>(name, [](Engine::GameObject& root,
                                                                        Card& card) {
        CardController::Authored parts;
        Engine::GameObject& outline = root.CreateChild("Outline");
        parts.backgroundSpriteOutlineRenderer = &outline.AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject& background = root.CreateChild("Background");
        parts.backgroundSpriteRenderer = &background.AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject& picture = root.CreateChild("Picture");
        parts.spriteRenderer = &picture.AddComponent<Engine::SpriteRenderer>();
        Engine::GameObject& info = root.CreateChild("Info");
        parts.infoText = &info.AddComponent<Engine::TextRenderer>();
        Engine::GameObject& mana = root.CreateChild("Mana");
        // Mana is handed over twice: as an object, so that it can be shown or hidden as a whole,
        // and as the text on it.
        parts.manaObject = &mana;
        parts.manaText = &mana.AddComponent<Engine::TextRenderer>();
        parts.particleSystem = &root.CreateChild("Burst").AddComponent<Engine::ParticleEmitter>();
        card.SetAuthored(parts);
    });
}

// The registered name is what a kind's _template field has to match.
template <class Card>
void AddTemplate(Engine::ContentRegistry& names, const std::string& name) {
    names.Add(name, CardTemplate<Card>(name));
}

// One colour for each name that MakeKind writes. CardTests.cpp expects Blue's exact values, so
// change both together.
std::vector<Models::ColorModel> LevelColours() {
    using Enums::ColorName;
    return {{ColorName::Blue, Engine::Color{0.2f, 0.4f, 1.0f, 1.0f}},
            {ColorName::Yellow, Engine::Color{1.0f, 0.85f, 0.2f, 1.0f}},
            {ColorName::Green, Engine::Color{0.2f, 0.8f, 0.3f, 1.0f}},
            {ColorName::Purple, Engine::Color{0.6f, 0.3f, 0.9f, 1.0f}},
            {ColorName::Red, Engine::Color{0.9f, 0.2f, 0.2f, 1.0f}}};
}

}  // namespace

// Made on the first call and kept until the program ends, so kinds can be created before Build has
// run and shared between fixtures. These resources hold the card templates; the fixture's own
// Content points at the temporary folder with the grid file.
Engine::Resources& KindResources() {
    static Engine::Resources resources = [] {
        Engine::Resources made(Engine::Resources::DefaultContentRoot());
        Engine::ContentRegistry& names = made.Names();
        AddTemplate<Controllers::DamageableCardController>(names, "Cards/SoldierCard");
        AddTemplate<Controllers::DamageableCardController>(names, "Cards/HeroCard");
        AddTemplate<Controllers::BombCardController>(names, "Cards/BombCard");
        AddTemplate<Controllers::BonusCardController>(names, "Cards/BonusCard");
        AddTemplate<Controllers::CoinCardController>(names, "Cards/CoinCard");
        AddTemplate<Controllers::HealthCardController>(names, "Cards/HealthCard");
        return made;
    }();
    return resources;
}

// Passes the kind through the real loader, so its checks apply to test kinds as well: an unknown
// template name is warned about during this call, not when a card is drawn. The strings go into
// the JSON unescaped, so cardTemplate must not contain quotes or backslashes.
std::shared_ptr<SoldierDataContainerSO> MakeKind(SoldierType type, std::string cardTemplate,
                                                 float percent, float damage, int level,
                                                 float critChance, float critDamage,
                                                 float damageBoots) {
    std::ostringstream json;
    // The mana cost is fixed at 2, which is the text the mana label test expects.
    json << R"({"_defaultLevel": )" << level << R"(, "_template": ")" << cardTemplate
         << R"(", "_soldierType": ")" << Enums::ToString(type) << R"(", "_mana": 2, "_percent": )"
         << percent << R"(, "_models": [)";
    const char* colours[] = {"Blue", "Yellow", "Green", "Purple", "Red"};
    // Damage grows with the colour's position: a damage of 10 gives Blue 10, Yellow 20 and Red 50.
    // The critical values and DamageBoots are the same for all five.
    for (int i = 0; i < 5; ++i) {
        json << (i ? "," : "") << R"({"ColorName": ")" << colours[i] << R"(", "Stats": {"Damage": )"
             << damage * static_cast<float>(i + 1) << R"(, "CriticalDamage": )" << critDamage
             << R"(, "CriticalHitChanse": )" << critChance << R"(, "DamageBoots": )" << damageBoots
             << "}}";
    }
    json << "]}";
    return SoldierDataContainerSO::LoadResource(json.str(), std::string(Enums::ToString(type)),
                                                KindResources());
}

// BonusValue is static and outlives a fixture. It is cleared here and in the destructor, so that a
// bonus card left highlighted by one test cannot raise the damage in the next.
BoardFixture::BoardFixture() {
    Rt().EmplaceModule<Engine::Scheduler>();
    Rt().EmplaceModule<Engine::TweenManager>();
    Rt().EmplaceModule<Engine::Ecs::World>();
    Controllers::BonusCardController::BonusValue = 0.0f;
}

BoardFixture::~BoardFixture() {
    Controllers::BonusCardController::BonusValue = 0.0f;
}

// The options are moved into a member first, because the scene callback further down reads them
// from there. The grid file is written before the level is loaded, since the level names it as
// Grids/Test.
void BoardFixture::Build(BoardOptions options) {
    _options = std::move(options);
    const int columns = _options.size.x;
    const int rows = _options.size.y;
    std::vector<Models::NodeDataModel> layout = _options.layout;
    // Without a layout every cell is open, listed row by row at its index times the pitch: with a
    // pitch of 2, cell (1, 2) stands at (2, 4).
    if (layout.empty()) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                layout.push_back({false,
                                  {x, y},
                                  {static_cast<float>(x) * _options.pitch,
                                   static_cast<float>(y) * _options.pitch, 0.0f}});
            }
        }
    }
    std::ostringstream json;
    json << R"({"_nodeDataModels": [)";
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const Models::NodeDataModel& m = layout[i];
        // The flag is written as a word because a streamed bool would come out as 1 or 0. The z
        // position is written as 0 whatever the layout holds.
        json << (i ? "," : "") << R"({"IsDisabled": )" << (m.IsDisabled ? "true" : "false")
             << R"(, "Index": {"x": )" << m.Index.x << R"(, "y": )" << m.Index.y
             << R"(}, "Position": {"x": )" << m.Position.x << R"(, "y": )" << m.Position.y
             << R"(, "z": 0}})";
    }
    json << "]}";
    std::filesystem::create_directories(ContentFolder.Path() / "Grids");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // anything reads it.
    std::ofstream(ContentFolder.Path() / "Grids" / "Test.json") << json.str();
    Content = std::make_unique<Engine::Resources>(ContentFolder.Path());
    LevelData = ScriptableObjects::LevelDataContainerSO::LoadResource(
        R"({"gridData": "Grids/Test", "_waves": [{}]})", "Levels/Test.json");

    BoardScene = &LoadScene("Board", [this, columns, rows](Engine::Scene& scene) {
        Engine::GameObject& context = scene.CreateObject("SceneContext");
        context.AddComponent<Engine::SceneContext>(scene);
        context.AddComponent<BoardTestInstaller>(Wallet, *Content, Rt().GetTime());
        Engine::GameObject& services = scene.CreateObject("Services");
        Game = &services.AddComponent<FakeGameService>();
        Sound = &services.AddComponent<RecordingSound>();
        Level = &services.AddComponent<FakeLevelService>();
        Attractor = &services.AddComponent<RecordingAttractor>();
        services.AddComponent<Managers::ColorManager>(LevelColours());
        // When giveLevel is false the level stays null and the board does not fill, which lets a
        // test draw cards by hand.
        if (_options.giveLevel) {
            Level->Level = LevelData.get();
        }

        CardManager::Authored cards;
        cards.playerDeck = _options.deck;
        cards.heroCards = _options.heroCards;
        cards.selectedHeroCard = _options.hero;
        Engine::GameObject& board = scene.CreateObject("Board");
        cards.cardParent = &board.CreateChild("Cards");
        Cards = &services.AddComponent<CardManager>(std::move(cards));

        GridManager::Authored grid;
        // Stays at columns x rows even if the options ask for another number of nodes, so a test
        // can make the two disagree.
        grid.loopLength = {columns, rows};
        const int nodes = _options.nodes < 0 ? columns * rows : _options.nodes;
        for (int i = 0; i < nodes; ++i) {
            // The cells are given no position here; their positions are in the layout file.
            Engine::GameObject& cell = board.CreateChild("Node" + std::to_string(i));
            auto& collider = cell.AddComponent<Engine::BoxCollider2D>();
            Engine::GameObject& cover = cell.CreateChild("Cover");
            auto& coverRenderer = cover.AddComponent<Engine::SpriteRenderer>();
            grid.nodes.push_back(&cell.AddComponent<NodeController>(
                NodeController::Authored{&coverRenderer, &collider}));
        }
        const int points = _options.spawnPoints < 0 ? columns : _options.spawnPoints;
        for (int x = 0; x < points; ++x) {
            Engine::GameObject& point = board.CreateChild("Spawn" + std::to_string(x));
            // One row above the top cells: with 3 rows and a pitch of 1 the spawn points are at y
            // = 3, the top cells at y = 2.
            point.GetTransform().SetPosition({static_cast<float>(x) * _options.pitch,
                                              static_cast<float>(rows) * _options.pitch, 0.0f});
            grid.spawnPoints.push_back(&point);
        }
        // Comes after the loops above because the filled lists are moved into the grid here. The
        // test's own objects follow last, when the rest of the scene is already there.
        Grid = &board.AddComponent<GridManager>(std::move(grid));
        if (_options.more) {
            _options.more(scene);
        }
    });
}

// Steps at least one frame even if the board is already full, so success is a number above 0 and
// failure is -1. Tests therefore assert a result greater than 0.
int BoardFixture::FillBoard(int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
        Frames(1);
        if (BoardFull()) {
            return frame;
        }
    }
    return -1;
}

NodeController* BoardFixture::Cell(int x, int y) const {
    return Grid->NodeAt(x, y);
}

// Null stands for a missing cell as well as for an empty one, so the counting loops need no check
// of their own.
CardController* BoardFixture::CardAt(int x, int y) const {
    NodeController* cell = Cell(x, y);
    return cell && !cell->IsEmpty() ? cell->Card() : nullptr;
}

// Loops over the grid's runtime size and not over the options, so a grid without cells counts 0.
int BoardFixture::CardCount() const {
    int count = 0;
    for (int x = 0; x < Grid->RuntimeNodes().Columns(); ++x) {
        for (int y = 0; y < Grid->RuntimeNodes().Rows(); ++y) {
            count += CardAt(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Empty cells are not busy, so 0 can also mean an empty board; combine it with BoardFull to test
// for a full board at rest.
int BoardFixture::BusyCount() const {
    int count = 0;
    for (int x = 0; x < Grid->RuntimeNodes().Columns(); ++x) {
        for (int y = 0; y < Grid->RuntimeNodes().Rows(); ++y) {
            const CardController* card = CardAt(x, y);
            count += card && card->IsBusy() ? 1 : 0;
        }
    }
    return count;
}

// The column check keeps a grid without cells from passing as full, as 0 cards would equal 0
// cells. Locked cells count too, so they need a card as well.
bool BoardFixture::BoardFull() const {
    const auto& grid = Grid->RuntimeNodes();
    return grid.Columns() > 0 && CardCount() == grid.Columns() * grid.Rows();
}

// Swaps the cell's card, if it has one, for a new card of the kind, set in place at once without a
// fall. The position must be a cell of the built grid. The card gets a plain pointer to the kind,
// so the caller should hold the shared pointer while the card is in use.
CardController& BoardFixture::Place(int x, int y,
                                    const std::shared_ptr<SoldierDataContainerSO>& kind) {
    NodeController* cell = Cell(x, y);
    if (CardController* old = CardAt(x, y)) {
        Cards->RemoveCardFromList(*old);
    }
    CardController& card = Cards->CreateCard(*kind);
    card.SetSoldierDataToCard(kind.get());
    card.Transform().SetPosition(cell->Transform().Position());
    // The link is set from both sides: CardAt finds the card through the cell, and the card itself
    // has to know its node.
    cell->SetCurrentCard(&card);
    card.SetCurrentNode(cell);
    return card;
}

}  // namespace Quillbarrow::Tests::Board
