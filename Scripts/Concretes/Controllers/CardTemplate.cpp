/*
 * Builds the fallback card template around PlaceholderCardController, under a bracketed name that
 * is easy to spot.
 */
#include "Scripts/Concretes/Controllers/CardTemplate.h"

#include "Scripts/Concretes/Controllers/PlaceholderCardController.h"

namespace Quillbarrow::Engine {

Controllers::CardTemplate ContentKind<Controllers::CardTemplate>::Placeholder() {
    return Controllers::CardTemplate::Of<Controllers::PlaceholderCardController>(
        "(missing card template)", nullptr);
}

}  // namespace Quillbarrow::Engine
