/*
 * Searches the game's chapter data for its most demanding wave and describes it in one line. Find
 * walks chapters, levels and waves in order and keeps the best candidate by Weight; Describe turns
 * the result into text.
 */
#include "Bench/Support/HeaviestWave.h"

#include <cstdio>
#include <tuple>

#include "Engine/Core/Resources.h"
#include "Scripts/Concretes/Managers/LevelManager.h"
#include "Scripts/Concretes/ScriptableObjects/ChapterDataContainerSO.h"
#include "Scripts/Concretes/ScriptableObjects/LevelDataContainerSO.h"

namespace Quillbarrow::Bench {

namespace {

constexpr const char* LevelManagerFile = "LevelManagers/LevelManager.json";

// Tuples compare from left to right, so the target matters only when enemies are equal, and the
// interval only when both are. It is negated so the shorter wins: with 40 and 10 equal, 0.5 s
// beats 0.8 s because -0.5 is greater than -0.8.
auto Weight(const HeaviestWave& wave) {
    return std::make_tuple(wave.enemies, wave.target, -wave.interval);
}

}  // namespace

HeaviestWave HeaviestWave::Find() {
    Engine::Resources resources(Engine::Resources::DefaultContentRoot());
    const auto fields = Managers::LevelManager::ReadFields(
        resources.ReadText(LevelManagerFile).value_or("{}"), LevelManagerFile);
    HeaviestWave heaviest;
    int chapterIndex = 0;
    for (const std::string& path : fields.AllChapters) {
        const auto chapter = resources.Load<ScriptableObjects::ChapterDataContainerSO>(path);
        if (!chapter || chapter->LevelLength() == 0) {
            continue;  // the game leaves such a chapter out, and so counts past it
        }
        for (int level = 0; level < chapter->LevelLength(); ++level) {
            const ScriptableObjects::LevelDataContainerSO* data = chapter->GetLevelByIndex(level);
            // A null level has no waves to visit but still uses up its level number.
            for (int wave = 0; data && wave < data->WaveCount(); ++wave) {
                const Models::Wave w = data->GetWaveByIndex(wave);
                const HeaviestWave candidate{
                    chapterIndex,        level,       wave, w.MaxCount, w.TargetEnemyCount,
                    w.MaxTimeWithTarget, data->File()};
                // Strictly greater, so the earliest of equally heavy waves is kept.
                if (Weight(candidate) > Weight(heaviest)) {
                    heaviest = candidate;
                }
            }
        }
        ++chapterIndex;
    }
    return heaviest;
}

std::string HeaviestWave::Describe() const {
    char text[96];
    // Indices count from 0 and are printed from 1; snprintf cuts the text to 95 characters.
    std::snprintf(text, sizeof text, "chapter %d level %d wave %d: %d enemies, %d at %.2g s",
                  chapter + 1, level + 1, wave + 1, enemies, target, static_cast<double>(interval));
    return text;
}

}  // namespace Quillbarrow::Bench
