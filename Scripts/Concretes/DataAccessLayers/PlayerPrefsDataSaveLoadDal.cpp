/*
 * Passes each record operation straight to the preferences store, keeping no copy of its own.
 */
#include "Scripts/Concretes/DataAccessLayers/PlayerPrefsDataSaveLoadDal.h"

#include "Engine/Storage/Preferences.h"

namespace Quillbarrow::DataAccessLayers {

bool PlayerPrefsDataSaveLoadDal::HasKey(std::string_view key) const {
    return _store.HasKey(key);
}

void PlayerPrefsDataSaveLoadDal::DeleteData(std::string_view key) {
    _store.DeleteKey(key);
}

void PlayerPrefsDataSaveLoadDal::SaveText(std::string_view key, const std::string& text) {
    _store.SetString(key, text);
}

// SavedRecordText::Read answers an empty optional with its fallback and no warning, so a missing
// key is not reported as damage.
std::optional<std::string> PlayerPrefsDataSaveLoadDal::LoadText(std::string_view key) const {
    return _store.GetString(key);
}

}  // namespace Quillbarrow::DataAccessLayers
