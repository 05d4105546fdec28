/*
 * Shows a bot's load above it and lays out the icons of what it carries. BotUI subscribes to the
 * cargo and to the bot's state, and redraws text, fill and icons whenever the cargo changes. Icons
 * are made once for each currency and placed in one of two WorldGrids, which own their layout and
 * destroy what they hold when the load is gone. Each late update also decides whether the gauge
 * must give way to the creature.
 */
#include "game/companions/bots/bot_ui.h"

#include "engine/camera/camera.h"
#include "engine/render/material.h"
#include "game/companions/bots/capacity_system.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

void WorldGrid::Describe(Fields& fields) {
    fields("cellXSize", cellXSize)("cellYSize", cellYSize)("rowCount", rowCount)("columnCount", columnCount);
}

void WorldGrid::AddTransform(Transform& placed) {
    placed.SetParent(&GetTransform(), KeepPose::Local);
    // The local pose is reset so that a scale or turn brought along does not distort the cell;
    // PlaceTransforms then sets the position.
    placed.SetLocalPosition(Vec3(0));
    placed.SetLocalRotation(kNoRotation);
    placed.SetLocalScale(Vec3(1));
    _transforms.emplace_back(placed);
    PlaceTransforms();
}

void WorldGrid::PlaceTransforms() {
    _currentColumn = 0;
    _currentRow = 0;
    for (const Ref<Transform>& placed : _transforms) {
        // A destroyed entry takes up no cell, so those after it move up. With two columns and
        // cells of size 1, the fourth living transform stands at (1, 1, 0).
        if (!placed) continue;
        placed->SetLocalPosition(
            {cellXSize * static_cast<float>(_currentColumn), cellYSize * static_cast<float>(_currentRow), 0});
        if (++_currentColumn >= columnCount) {
            _currentColumn = 0;
            ++_currentRow;
        }
    }
}

void WorldGrid::Clear() {
    for (auto placed = _transforms.rbegin(); placed != _transforms.rend(); ++placed) {
        // Entries may already be gone, so only living ones are destroyed.
        if (*placed) Destroy((*placed)->GetObject());
    }
    _transforms.clear();
    _currentColumn = 0;
    _currentRow = 0;
}

void WorldGrid::Init() {
    _currentColumn = 0;
    _currentRow = 0;
    // Only the list is emptied here, not the objects, because the grid's children are about to be
    // added back to it.
    _transforms.clear();
    const Transform& grid = GetTransform();
    for (int index = 0; index < grid.ChildCount(); ++index) AddTransform(grid.Child(index));
}

void BotUI::Describe(Fields& fields) {
    fields("botCarriage", botCarriage)("notifications", notifications)("detectArea", detectArea);
    fields("capacityBody", capacityBody)("capacitySprite", capacitySprite)("capacityText", capacityText);
    fields("uiElementSpriteTemplate", uiElementSpriteTemplate)("upperGrid", upperGrid)("lowerGrid", lowerGrid);
}

void BotUI::Init(BotLocalData& data) {
    _botLocalData = &data;
    data.capacitySystem->capacityChanged.Add(this, &BotUI::UpdateCapacity);
    data.State.OnValueChange.Add(this, &BotUI::OnStateChanged);
    // The subscriptions report only later changes, so both handlers are run once by hand to show
    // the present load and state.
    UpdateCapacity();
    OnStateChanged();
}

void BotUI::UpdateCapacity() {
    const CapacitySystem& cargo = *_botLocalData->capacitySystem;
    // UpdateCarriedCurrencies only adds icons and returns early without carriages, so an emptied
    // cargo has to drop its old ones here.
    if (cargo.GetCurrentCapacity() == 0) ReleaseCarriedCurrencies();
    capacityText->SetText(fmt::format("{} / {}", cargo.GetCurrentCapacity(), cargo.GetMaxCapacity()));
    UpdateUi();
    UpdateCarriedCurrencies();
}

void BotUI::UpdateUi() {
    const CapacitySystem& cargo = *_botLocalData->capacitySystem;
    const float fill =
        Fmap(static_cast<float>(cargo.GetCurrentCapacity()), 0, static_cast<float>(cargo.GetMaxCapacity()), 0, 1);
    capacitySprite->GetMaterial().SetFloat(Material::kFill, fill);
}

void BotUI::UpdateCarriedCurrencies() {
    std::vector<Carriage>& carriages = _botLocalData->capacitySystem->GetCarriage();
    if (carriages.empty()) return;
    // Sums each currency over all carriages: drops of 5 and 7 of one currency give a single icon
    // showing 12.
    std::map<CurrencyType, double> totals;
    for (const Carriage& carriage : carriages) {
        for (size_t index = 0; index < carriage.currencyDrops.size(); ++index) {
            const CurrencyAmount& drop = carriage.currencyDrops[index];
            totals[drop.currencyType] += drop.currencyValue;
            if (_currentHoldingCurrencies.contains(drop.currencyType)) continue;
            // The place in the carriage where a currency is first met decides its grid: indexes 0
            // to 3 go to the upper one, 4 and beyond to the lower. It stays there until the icons
            // are released.
            WorldGrid& grid = index < kUpperGridDrops ? *upperGrid : *lowerGrid;
            auto& element =
                Instantiate(uiElementSpriteTemplate, &grid.GetTransform()).Require<UICurrencyElementSprite>();
            if (const Sprite icon = CurrencyManager::GetIconByType(drop.currencyType)) element.SetIcon(icon);
            grid.AddTransform(element.GetTransform());
            _currentHoldingCurrencies.emplace(drop.currencyType, element);
        }
    }
    // The lookup cannot fail, since the loop above made an element for each currency it counted.
    for (const auto& [type, amount] : totals) _currentHoldingCurrencies.at(type)->SetAmount(amount);
}

void BotUI::ReleaseCarriedCurrencies() {
    // The references go first, so none is left pointing at an element the grids destroy.
    _currentHoldingCurrencies.clear();
    upperGrid->Clear();
    lowerGrid->Clear();
}

void BotUI::OnStateChanged() {
    const BotState state = _botLocalData->State.Value();
    if (_botLocalData->botType == BotType::Hunter && detectArea) detectArea->SetActive(state == BotState::Executing);
    if (_botLocalData->botType == BotType::Gatherer && botCarriage) {
        botCarriage->SetActive(state == BotState::MovingToBase);
    }
}

void BotUI::OnLateUpdate() {
    // The gauge's position is read even while it is hidden, which lets it return once it is clear
    // of the creature.
    if (_botLocalData && capacityBody) capacityBody->SetActive(!IsGaugeOverCreature());
}

bool BotUI::IsGaugeOverCreature() const {
    const Camera* camera = Camera::Main();
    const Ref<Transform> creature = PlayerController::GetPlayerTransform();
    // Without a camera, creature or gauge there is nothing to compare, and the gauge counts as
    // clear.
    if (!camera || !creature || !capacityBody) return false;
    // The creature's reach is measured at the gauge's height, where the grown body stands too.
    const Vec3 gauge = capacityBody->GetTransform().Position();
    Vec3 centre = creature->Position();
    centre.y = gauge.y;
    // A catching radius of 3 gives a reach of 3.9.
    const float reach =
        static_cast<float>(StatManager::GetStatByName(StatName::CatchingRadius).Value()) + kGaugeHalfWidth;
    const Vec2 middle = camera->WorldToTouchPoint(centre);
    // A point at full reach along the camera's right turns the world distance into a screen
    // distance, so the test follows the camera's zoom. A gauge exactly on the edge stays visible.
    const Vec2 edge = camera->WorldToTouchPoint(centre + camera->GetTransform().Right() * reach);
    return glm::distance(camera->WorldToTouchPoint(gauge), middle) < glm::distance(edge, middle);
}

UICurrencyElementSprite* BotUI::ElementOf(CurrencyType type) const {
    const auto found = _currentHoldingCurrencies.find(type);
    return found == _currentHoldingCurrencies.end() ? nullptr : found->second.Get();
}

void BotUI::SetNotifications(bool shown) {
    for (const Ref<Object>& notification : notifications) {
        if (notification) notification->SetActive(shown);
    }
}

}  // namespace zarv
