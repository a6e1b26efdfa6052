#pragma once

#include "Scripts/Concretes/Controllers/ProjectileVisualController.h"

namespace Quillbarrow::Controllers {

// A distinct pool key; behaves as its base.
class WizardProjectileVisualController : public ProjectileVisualController {};

}  // namespace Quillbarrow::Controllers
