/*
 * Creates the runtime on a fake clock and loads scenes by name, one frame per load.
 */
#include "Tests/Support/RuntimeFixture.h"

namespace Quillbarrow::Tests {

RuntimeFixture::RuntimeFixture() {
    auto clock = std::make_unique<Engine::FakeClock>();
    // Taken before the move, which empties the local pointer; the runtime owns the clock.
    _clock = clock.get();
    _runtime = std::make_unique<Engine::Runtime>(std::move(clock));
}

RuntimeFixture::~RuntimeFixture() = default;

Engine::Scene& RuntimeFixture::LoadScene(const std::string& name,
                                         std::function<void(Engine::Scene&)> build,
                                         int buildIndex) {
    auto& scenes = _runtime->Scenes();
    // A name already registered keeps its first build function.
    if (!scenes.IsRegistered(name)) {
        scenes.Register({name, buildIndex, std::move(build)});
    }
    scenes.LoadSceneAsync(name);
    _runtime->RunFrame();
    return *scenes.ActiveScene();
}

}  // namespace Quillbarrow::Tests
