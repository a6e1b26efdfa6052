#pragma once

namespace Quillbarrow::Controllers {
class CardController;
}
namespace Quillbarrow::ScriptableObjects {
class SoldierDataContainerSO;
}

namespace Quillbarrow::Models {

// A freshly drawn card and its kind; both null when the deck could not give one.
struct CardDataModel {
    Controllers::CardController* NewCard = nullptr;
    ScriptableObjects::SoldierDataContainerSO* Data = nullptr;
};

}  // namespace Quillbarrow::Models
