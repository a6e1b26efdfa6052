#pragma once

#include <stdexcept>

namespace Quillbarrow::Engine {

// Thrown at an await whose cancellation token was cancelled, or when the awaited task was ended
// by its owner. Flows catch it to stop cleanly and log it.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was cancelled.") {}
};

}  // namespace Quillbarrow::Engine
