/*
 * Copies the game's content into a temporary folder and cuts one level file there down to a single
 * wave, leaving the source folder unwritten.
 */
#include "Bench/Support/HeavyWaveContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "Engine/Core/Resources.h"

namespace Quillbarrow::Bench {

HeavyWaveContent::HeavyWaveContent(HeaviestWave wave) : _authored(wave), _wave(wave) {
    const std::filesystem::path from = Engine::Resources::DefaultContentRoot();
    std::filesystem::copy(from, _folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path level = _folder.Path() / wave.levelFile;
    // An empty name would join to the folder itself, which exists, so it is tested apart.
    if (wave.levelFile.empty() || !std::filesystem::exists(level)) {
        throw std::runtime_error("no level file \"" + wave.levelFile + "\" for the heaviest wave");
    }
    nlohmann::json content = nlohmann::json::parse(std::ifstream(level));
    nlohmann::json& waves = content.at("_waves");
    waves = nlohmann::json::array({waves.at(static_cast<std::size_t>(wave.wave))});
    std::ofstream(level) << content.dump(4);
    // Only one wave is left, so its index becomes 0.
    _wave.wave = 0;
}

}  // namespace Quillbarrow::Bench
