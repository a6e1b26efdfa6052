#pragma once

#include "Engine/Core/Component.h"
#include "Scripts/Abstracts/DataAccessLayers/IPoolObject.h"

namespace Quillbarrow::DataAccessLayers {

// The base of every pooled view. Its exact class is its pool's key.
class PoolObject : public Engine::Component, public Abstracts::DataAccessLayers::IPoolObject {};

}  // namespace Quillbarrow::DataAccessLayers
