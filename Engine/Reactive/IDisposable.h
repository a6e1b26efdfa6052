#pragma once

namespace Quillbarrow::Engine {

// Something that holds on to a resource (usually a subscription) until it is disposed. Disposing
// twice is harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Quillbarrow::Engine
