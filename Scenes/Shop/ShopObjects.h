#pragma once

#include "Engine/Core/Scene.h"
#include "Scenes/SceneServices.h"

namespace Quillbarrow::Scenes::Shop {

// The shop's canvas: the panel with its fight button and nine upgrade buttons, laid out in the
// canvas's pixels from the bottom edge, and the shop manager that slides it, with the prices
// and kinds of Content/ShopManagers/ShopManager.json.
class ShopObjects {
public:
    static constexpr const char* FieldsPath = "ShopManagers/ShopManager.json";
    static constexpr const char* CoinSprite = "Board/CoinIcon";
    static constexpr float PanelHeight = 468.0f;
    static constexpr float OpenY = 34.0f;  // above the mana bar
    static constexpr float ClosedY = -PanelHeight - 40.0f;

    static void Add(Engine::Scene& scene, const SceneServices& services);
};

}  // namespace Quillbarrow::Scenes::Shop
