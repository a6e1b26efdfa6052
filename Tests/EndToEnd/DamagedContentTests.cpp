#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Resources.h"
#include "Engine/Ui/Button.h"
#include "Scripts/Concretes/Controllers/PlayerController.h"
#include "Scripts/Concretes/Managers/GridManager.h"
#include "Scripts/Concretes/Managers/ShopManager.h"
#include "Scripts/Concretes/Uis/BattleNavigationButton.h"
#include "Tests/EndToEnd/FinishedTutorials.h"
#include "Tests/EndToEnd/Support/GameFixture.h"
#include "Tests/EndToEnd/Support/ScriptedPlayer.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {
namespace {

namespace fs = std::filesystem;

enum class Damage { Missing, Halved, Emptied };

struct DamagedFile {
    std::string file;  // below the content folder, with '/'
    Damage damage;
};

void PrintTo(const DamagedFile& c, std::ostream* out) {
    *out << c.file << " " << static_cast<int>(c.damage);
}

// Every shipped content file, with each damage.
std::vector<DamagedFile> Cases() {
    const fs::path root = Engine::Resources::DefaultContentRoot();
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(fs::relative(entry.path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<DamagedFile> cases;
    for (const std::string& file : files) {
        for (const Damage damage : {Damage::Missing, Damage::Halved, Damage::Emptied}) {
            cases.push_back({file, damage});
        }
    }
    return cases;
}

// Sprite files are drawn by the software renderer; for the rest the draw lists are enough, and
// rasterizing every frame of 200 battles would be most of the run.
App::RuntimeBackends::Render RenderFor(const DamagedFile& c) {
    return c.file.starts_with("Sprites/") ? App::RuntimeBackends::Render::Offscreen
                                          : App::RuntimeBackends::Render::DrawListOnly;
}

// A copy of the shipped content with one file damaged; it outlives the game started on it.
class DamagedCopy {
protected:
    explicit DamagedCopy(const DamagedFile& c) {
        fs::copy(Engine::Resources::DefaultContentRoot(), _content.Path(),
                 fs::copy_options::recursive);
        const fs::path path = _content.Path() / c.file;
        std::stringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        const std::string whole = text.str();
        if (c.damage == Damage::Missing) {
            fs::remove(path);
        } else {
            const std::size_t kept = c.damage == Damage::Halved ? whole.size() / 2 : 0;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, kept);
        }
    }
    TempDirectory _content;
};

// The game as the app assembles it on damaged content, its tutorials done, into a battle by the
// menu's battle button and through a few chains of the first wave.
class DamagedContentTest : public ::testing::WithParamInterface<DamagedFile>,
                           public DamagedCopy,
                           public GameFixture {
protected:
    DamagedContentTest()
        : DamagedCopy(GetParam()),
          GameFixture([](const fs::path&) {}, _content.Path(), RenderFor(GetParam())) {
        MarkAllTutorialsDone(Rt().GetModule<Engine::Preferences>());
    }

    template <class T>
    T* Get() {
        return Rt().Scenes().ActiveScene()->FindFirst<T>();
    }

    // The distinct problems logged that name the damaged file, with or without its extension
    // (each scene that reads a file reports it again). Content read by name from its folder is
    // named by the names the file held ("Cards/Wizard" of Animators/Cards/Wizard.json, the
    // "Heroes/..." sprites of Sprites/Heroes.json).
    [[nodiscard]] std::vector<std::string> ProblemsNamingTheFile() {
        const std::string& file = GetParam().file;
        const std::string path = file.substr(0, file.size() - 5);
        const std::string name = path.substr(path.find('/') + 1);
        std::vector<std::string> found;
        for (const Engine::LogLine& line : Logs().Lines()) {
            const std::string& text = line.message;
            const bool names = text.find(file) != std::string::npos ||
                               text.find('"' + path + '"') != std::string::npos ||
                               text.find('"' + name + '"') != std::string::npos ||
                               text.find('"' + name + '/') != std::string::npos;
            if (line.level != Engine::LogLevel::Info && names &&
                std::find(found.begin(), found.end(), text) == found.end()) {
                found.push_back(text);
            }
        }
        return found;
    }

    void PlayChains(int count) {
        ScriptedPlayer player(ScriptedPlayer::Strategy::Greedy, 5);
        for (int i = 0; i < count; ++i) {
            auto* grid = Get<Managers::GridManager>();
            auto* controller = Get<Controllers::PlayerController>();
            if (grid && controller) {
                DrawChain(player.NextChain(*grid, controller->CurrentMana().Value()));
            }
            Frames(60);
        }
    }
};

TEST_P(DamagedContentTest, TheGameStartsWarnsOnceNamingTheFileAndPlaysABattle) {
    ASSERT_TRUE(StartGame());
    ASSERT_EQ(SceneName(), "Menu");
    ASSERT_TRUE(RunUntil([&] { return Get<Uis::BattleNavigationButton>(); }, 10));
    Frames(120);  // the cover lifts
    Engine::Button* battle = Get<Uis::BattleNavigationButton>()->Button();
    ASSERT_NE(battle, nullptr);
    TapOn(battle->Owner());
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "Game"; }));
    Frames(150);  // the battle's cover lifts; the shop opens
    if (Engine::GameObject* fight = Find("FightButton")) {
        TapOn(*fight);
    }
    Frames(60);
    PlayChains(4);
    EXPECT_EQ(SceneName(), "Game");
    // The file is named, and the file itself is the subject of one problem at most; what other
    // files lose by it (a level left out of its chapter) may be reported beside.
    if (GetParam().file == "Tutorials/MenuTutorials.json") {
        return;  // no scene places the menu's tutorial yet, so nothing reads the file
    }
    const std::vector<std::string> problems = ProblemsNamingTheFile();
    const std::string subject = GetParam().file + ":";
    const auto own = std::count_if(problems.begin(), problems.end(), [&](const std::string& text) {
        return text.starts_with(subject);
    });
    EXPECT_FALSE(problems.empty()) << ::testing::PrintToString(Logs().Messages());
    EXPECT_LE(own, 1) << ::testing::PrintToString(problems);
}

// Without the authored action map the board still takes a chain drawn by touch.
class MissingInputMapTest : public DamagedCopy, public GameFixture {
protected:
    MissingInputMapTest()
        : DamagedCopy({"Input/InputSystem_Actions.json", Damage::Missing}),
          GameFixture([](const fs::path&) {}, _content.Path()) {
        MarkAllTutorialsDone(Rt().GetModule<Engine::Preferences>());
    }
    template <class T>
    T& Get() {
        return *Rt().Scenes().ActiveScene()->FindFirst<T>();
    }
};

TEST_F(MissingInputMapTest, AChainDrawnByTouchIsTaken) {
    ASSERT_TRUE(StartGame("Game"));
    ASSERT_TRUE(
        RunUntil([&] { return Find("FightButton") && Get<Managers::ShopManager>().IsOpen(); }));
    Frames(70);  // the shop's slide
    TapOn(*Find("FightButton"));
    Frames(70);
    ScriptedPlayer player(ScriptedPlayer::Strategy::Greedy, 3);
    const auto chain = player.NextChain(Get<Managers::GridManager>(),
                                        Get<Controllers::PlayerController>().CurrentMana().Value());
    ASSERT_GE(chain.size(), 2u);
    std::vector<Engine::Ref<Abstracts::Controllers::ICardController>> cards;
    for (const Engine::Int2 cell : chain) {
        cards.emplace_back(Get<Managers::GridManager>().NodeAt(cell.x, cell.y)->CurrentCard());
    }
    ASSERT_TRUE(DrawChain(chain));
    for (const auto& card : cards) {
        EXPECT_TRUE(!card.Get() || card->IsBusy());
    }
}

std::string CaseName(const ::testing::TestParamInfo<DamagedFile>& info) {
    static const char* const damages[] = {"Missing", "Halved", "Emptied"};
    std::string name = info.param.file.substr(0, info.param.file.size() - 5);  // ".json"
    std::replace(name.begin(), name.end(), '/', '_');
    return name + "_" + damages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(EveryContentFile, DamagedContentTest, ::testing::ValuesIn(Cases()),
                         CaseName);

}  // namespace
}  // namespace Quillbarrow::Tests
