/*
 * Holds the event log shared by the injection tests and a wallet loader whose failure is chosen by
 * path.
 */
#include "Tests/Engine/Di/DiTestTypes.h"

namespace Quillbarrow::Tests::Di {

std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

std::shared_ptr<WalletData> WalletData::LoadResource(const std::string&, const std::string& file) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (file.rfind("Missing/", 0) == 0) {
        return nullptr;
    }
    return std::make_shared<WalletData>();
}

}  // namespace Quillbarrow::Tests::Di
