#pragma once

namespace Quillbarrow::Abstracts::DataAccessLayers {

// Marks the scene components that pools lend out.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
};

}  // namespace Quillbarrow::Abstracts::DataAccessLayers
