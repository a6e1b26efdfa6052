#pragma once

#include <string>
#include <string_view>

#include "Engine/Storage/Preferences.h"
#include "Tests/Support/RuntimeFixture.h"
#include "Tests/Support/TempDirectory.h"

namespace Quillbarrow::Tests {

// A runtime on the fake clock with a real preferences store in a temporary directory.
class SavedStoreFixture : public RuntimeFixture {
protected:
    SavedStoreFixture() : _store(&Rt().EmplaceModule<Engine::Preferences>(_directory.Path())) {}

    Engine::Preferences& Store() { return *_store; }
    [[nodiscard]] std::string Stored(std::string_view key) const {
        return _store->GetString(key).value_or("<absent>");
    }
    // The store as a new run of the game would read it from disk.
    [[nodiscard]] std::string StoredOnDisk(std::string_view key) const {
        return Engine::Preferences(_directory.Path()).GetString(key).value_or("<absent>");
    }

private:
    TempDirectory _directory;
    Engine::Preferences* _store;
};

}  // namespace Quillbarrow::Tests
