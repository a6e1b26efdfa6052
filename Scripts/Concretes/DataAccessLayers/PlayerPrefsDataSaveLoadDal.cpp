#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Storage/Preferences.h"

namespace Quillbarrow::DataAccessLayers {

bool PlayerPrefsDataSaveLoadDal::HasKey(std::string_view key) const {
    const Engine::Preferences* store = Store();
    return store && store->HasKey(key);
}

void PlayerPrefsDataSaveLoadDal::DeleteData(std::string_view key) {
    if (Engine::Preferences* store = Store()) {
        store->DeleteKey(key);
    }
}

void PlayerPrefsDataSaveLoadDal::SaveText(std::string_view key, const std::string& text) {
    if (Engine::Preferences* store = Store()) {
        store->SetString(key, text);
    }
}

std::optional<std::string> PlayerPrefsDataSaveLoadDal::LoadText(std::string_view key) const {
    const Engine::Preferences* store = Store();
    return store ? store->GetString(key) : std::nullopt;
}

Engine::Preferences* PlayerPrefsDataSaveLoadDal::Store() {
    Engine::Preferences* store = Engine::Runtime::Current().FindModule<Engine::Preferences>();
    static bool reported = false;
    if (!store && !std::exchange(reported, true)) {
        Engine::Log::Error("No preferences store is set up; saved data is not kept.");
    }
    return store;
}

}  // namespace Quillbarrow::DataAccessLayers
