/*
 * Builds the shop as a tree of UI objects under one canvas and hands the finished tree to the shop
 * manager. Add reads the content file once, and its one reader supplies the upgrade kinds, the
 * price lists and the slide settings. Each upgrade button goes through AddUpgrade, which makes the
 * visible parts and then the script component, and the resulting pointer is stored in a Buttons
 * record. The manager is added last because it takes that record, the panel's rectangle and the
 * checked fields together.
 */
#include "Scenes/Shop/ShopObjects.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Easing.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "Scripts/Concretes/Helpers/ContentReader.h"
#include "Scripts/Concretes/Managers/ShopManager.h"

namespace Quillbarrow::Scenes::Shop {

namespace {

using Engine::Color;
using Engine::Float2;
using ScriptableObjects::SoldierDataContainerSO;

// Three columns and two gaps take 3 * 160 + 2 * 10 = 500 of the panel's 540 pixels, leaving 20 on
// either side.
constexpr Float2 ButtonSize{160.0f, 96.0f};
constexpr float Gap = 10.0f;

// Both anchors get the same point, so the rectangle does not stretch with its parent: size is its
// own size and position is the offset from that point.
Engine::RectTransform& Place(Engine::GameObject& object, Float2 anchor, Float2 position,
                             Float2 size) {
    auto& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Engine::Text& AddText(Engine::GameObject& parent, const char* name, const std::string& value,
                      int size, Float2 position, Float2 box, Color color) {
    Engine::GameObject& object = parent.CreateChild(name);
    Place(object, {0.5f, 0.5f}, position, box);
    auto& text = object.AddComponent<Engine::Text>();
    text.SetText(value);
    text.SetFontSize(size);
    text.SetColor(color);
    // Text takes no pointer hits, so a press on a label reaches the button face it lies on.
    text.SetRaycastTarget(false);
    return text;
}

// A button of the grid: a coloured face with its name above its price.
template <class T, class... Args>
T& AddUpgrade(Engine::GameObject& panel, const Engine::Sprite& coinSprite, const char* name,
              const char* label, int column, int row, Color face, Args&&... args) {
    Engine::GameObject& object = panel.CreateChild(name);
    // Column 1 is the middle one: columns 0, 1 and 2 give x = -170, 0 and 170.
    const float x = (static_cast<float>(column) - 1.0f) * (ButtonSize.x + Gap);
    // Measured from the panel's top edge to the button's centre, below 58 pixels kept for the
    // title: rows 0, 1 and 2 give y = -106, -212 and -318.
    const float y = -58.0f - ButtonSize.y * 0.5f - static_cast<float>(row) * (ButtonSize.y + Gap);
    Place(object, {0.5f, 1.0f}, {x, y}, ButtonSize);
    object.AddComponent<Engine::Image>().SetColor(face);
    object.AddComponent<Engine::Button>();
    AddText(object, "Label", label, 22, {0.0f, 20.0f}, {150.0f, 34.0f}, Color::White());
    Engine::GameObject& coin = object.CreateChild("Coin");
    Place(coin, {0.5f, 0.5f}, {-36.0f, -20.0f}, {24.0f, 24.0f});
    auto& coinImage = coin.AddComponent<Engine::Image>();
    // Without a valid coin sprite the image stays a plain yellow square, so the price still has
    // its marker.
    if (coinSprite.IsValid()) {
        coinImage.SetSprite(coinSprite);
    } else {
        coinImage.SetColor(Color::FromBytes(255, 204, 64));
    }
    coinImage.SetRaycastTarget(false);
    Engine::Text& price = AddText(object, "Price", "", 24, {10.0f, -20.0f}, {90.0f, 34.0f},
                                  Color::FromBytes(255, 230, 140));
    // The script component takes the remaining arguments, a card kind or a price list. The price
    // text starts empty and is handed over here for the component to fill.
    T& button = object.AddComponent<T>(std::forward<Args>(args)...);
    button.SetPriceText(price);
    return button;
}

// Checks that the kind's file can be read before loading it, so a wrong path costs one button its
// upgrades and gives a warning that names the field. The path is written without its extension:
// "A/B" is looked up as "A/B.json" but loaded as "A/B".
std::shared_ptr<SoldierDataContainerSO> Kind(const Helpers::ContentReader& content,
                                             const char* field, Engine::Resources& resources) {
    const std::string path = content.String(field, "");
    if (path.empty() || !resources.ReadText(path + ".json")) {
        if (content.IsReadable()) {  // else the file was reported as a whole
            content.Warn(field, "names no card kind file \"" + path + "\"; the button shows MAX.");
        }
        return nullptr;
    }
    return resources.Load<SoldierDataContainerSO>(path);
}

// The card-kind upgrades of the grid, in their order as children of the panel.
struct SoldierUpgrade {
    // A pointer to the member of Buttons that receives the made button, which lets one loop fill
    // six differently named members.
    Uis::SoldierUpgradeButton* Managers::ShopManager::Buttons::*slot;
    const char* name;
    const char* label;
    int column;
    int row;
    Color face;
    const char* kindField;
};
constexpr SoldierUpgrade SoldierUpgrades[] = {
    {&Managers::ShopManager::Buttons::Warrior, "WarriorUpgrade", "Warrior", 0, 0,
     Color::FromBytes(176, 62, 62), "_warriorUpgrade"},
    {&Managers::ShopManager::Buttons::Archer, "ArcherUpgrade", "Archer", 1, 0,
     Color::FromBytes(52, 140, 78), "_archerUpgrade"},
    {&Managers::ShopManager::Buttons::Wizard, "WizardUpgrade", "Wizard", 2, 0,
     Color::FromBytes(112, 70, 176), "_wizardUpgrade"},
    {&Managers::ShopManager::Buttons::Bonus, "BonusUpgrade", "Bonus", 0, 1,
     Color::FromBytes(196, 112, 40), "_bonusUpgrade"},
    {&Managers::ShopManager::Buttons::Heal, "HealUpgrade", "Heal", 1, 1,
     Color::FromBytes(190, 70, 120), "_healUpgrade"},
    {&Managers::ShopManager::Buttons::Gem, "GemUpgrade", "Coin", 2, 1,
     Color::FromBytes(168, 136, 40), "_gemUpgrade"},
};

// Keeps the prices up to the first one outside 0 to 1,000,000, both ends allowed: 100, 200, -5,
// 400 gives 100, 200.
std::vector<int> Prices(const Helpers::ContentReader& content, const char* field) {
    std::vector<int> prices;
    for (const int price : content.Ints(field)) {
        if (price >= 0 && price <= 1'000'000) {
            prices.push_back(price);
        } else {
            content.Warn(field, "holds a price out of range; the levels from there show MAX.");
            // Stopping, rather than skipping the bad entry, keeps later prices from moving down to
            // an earlier level.
            break;
        }
    }
    return prices;
}

}  // namespace

void ShopObjects::Add(Engine::Scene& scene, const SceneServices& services) {
    // A missing file is parsed as empty text, and the reads below name their own fallbacks where
    // they take one.
    const auto text = services.resources.ReadText(FieldsPath);
    const auto content = Helpers::ContentReader::Parse(text.value_or(""), FieldsPath);
    Engine::Resources& resources = services.resources;

    Engine::GameObject& canvas = scene.CreateObject("Shop");
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(20);
    Engine::GameObject& panel = canvas.CreateChild("ShopPanel");
    auto& panelRect = Place(panel, {0.5f, 0.0f}, {0.0f, ClosedY}, {540.0f, PanelHeight});
    // With the pivot on the bottom edge, OpenY and ClosedY are heights of that edge. Closed, it is
    // at -508 and the top edge at -508 + 468 = -40, fully below the canvas.
    panelRect.SetPivot({0.5f, 0.0f});
    panel.AddComponent<Engine::Image>().SetColor(Color::FromBytes(30, 26, 52));
    // The offset is from the panel's centre: 234 - 32 = 202 puts the title's centre 32 pixels
    // under the top edge, clear of the first row.
    AddText(panel, "Title", "SHOP", 32, {0.0f, PanelHeight * 0.5f - 32.0f}, {300.0f, 44.0f},
            Color::FromBytes(255, 214, 90));

    const Engine::Sprite coin =
        services.render ? services.render->Sprites().Get(CoinSprite) : Engine::Sprite();
    Managers::ShopManager::Buttons buttons;
    for (const SoldierUpgrade& upgrade : SoldierUpgrades) {
        // The member pointer is read from the table row first and then applied to buttons, so each
        // row fills its own slot.
        buttons.*upgrade.slot = &AddUpgrade<Uis::SoldierUpgradeButton>(
            panel, coin, upgrade.name, upgrade.label, upgrade.column, upgrade.row, upgrade.face,
            Kind(content, upgrade.kindField, resources));
    }
    buttons.MoreMana = &AddUpgrade<Uis::MoreManaButton>(panel, coin, "MoreManaButton", "Mana +", 0,
                                                        2, Color::FromBytes(44, 92, 190),
                                                        Prices(content, "_moreManaPrices"));
    buttons.ManaSpeed = &AddUpgrade<Uis::ManaSpeedButton>(
        panel, coin, "ManaSpeedButton", "Mana Speed", 1, 2, Color::FromBytes(36, 134, 160),
        Prices(content, "_manaSpeedPrices"));
    buttons.ExtraNode = &AddUpgrade<Uis::ExtraNodeBuyingButton>(
        panel, coin, "ExtraNodeBuyingButton", "More Cells", 2, 2, Color::FromBytes(92, 98, 120),
        Prices(content, "_extraNodePrices"));

    Engine::GameObject& fight = panel.CreateChild("FightButton");
    // Centred 46 pixels above the panel's bottom edge and 64 high, the button reaches up to 78.
    // The last upgrade row ends at 468 - 366 = 102, which leaves 24 between them.
    Place(fight, {0.5f, 0.0f}, {0.0f, 46.0f}, {300.0f, 64.0f});
    fight.AddComponent<Engine::Image>().SetColor(Color::FromBytes(58, 170, 76));
    fight.AddComponent<Engine::Button>();
    AddText(fight, "Label", "FIGHT", 32, {}, {280.0f, 56.0f}, Color::White());
    buttons.Fight = &fight.AddComponent<Uis::FightButton>();

    Managers::ShopManager::Fields fields;
    fields.MinWidth = content.Float("_minWidth", 360.0f);
    fields.MaxWidth = content.Float("_maxWidth", 540.0f);
    // Keeps MinWidth at or below MaxWidth: 600 with 540 becomes 600 with 600.
    if (fields.MaxWidth < fields.MinWidth) {
        content.Warn("_maxWidth", "is below _minWidth; using _minWidth.");
        fields.MaxWidth = fields.MinWidth;
    }
    const std::string ease = content.String("_ease", "OutQuad");
    fields.Ease = Engine::Easing::Parse(ease).value_or(Engine::Ease::OutQuad);
    // The fallback is already set above; this second parse only decides whether to warn.
    if (!Engine::Easing::Parse(ease)) {
        content.Warn("_ease", "is no easing; using OutQuad.");
    }
    fields.OpenPosition = {0.0f, OpenY};
    fields.ClosedPosition = {0.0f, ClosedY};
    canvas.AddComponent<Managers::ShopManager>(fields, panelRect, buttons);
}

}  // namespace Quillbarrow::Scenes::Shop
