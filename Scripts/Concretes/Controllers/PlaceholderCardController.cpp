/*
 * The pop step resumes one frame later and finishes, with no effect fired.
 */
#include "Scripts/Concretes/Controllers/PlaceholderCardController.h"

#include "Engine/Async/Async.h"

namespace Quillbarrow::Controllers {

Engine::Task<> PlaceholderCardController::HandleOnProcessCompleted() {
    co_await Engine::NextFrame();
}

}  // namespace Quillbarrow::Controllers
