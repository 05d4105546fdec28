/*
 * Draws the arrow of one shown item, in layers that each extend the one below. Showing an item
 * stores it and applies its look once; after that, the late update turns the arrow toward the
 * item's target until the item is cleared.
 */
#include "game/progression/indicators/indicator_graphic.h"

#include "engine/scene/object.h"
#include "game/app/events/upgrade_events.h"

namespace zarv {

void IndicatorGraphic::OnLateUpdate() {
    // After `HideIndicatorItem` there is nothing to follow, and the graphic stays as it was last
    // drawn.
    if (indicatorItem) UpdateIndicator(*indicatorItem);
}

void IndicatorGraphic::ShowIndicatorItem(IndicatorItem& item, const IndicatorDisplayData& data) {
    indicatorItem = item;
    OnShowIndicator(data);
}

void CircularIndicatorGraphic::Describe(Fields& fields) {
    fields("rotationTransform", rotationTransform)("containerTransform", containerTransform);
    fields("triangeIcon", triangeIcon)("distanceText", distanceText);
}

void CircularIndicatorGraphic::OnShowIndicator(const IndicatorDisplayData& data) {
    triangeIcon->SetColor(data.color);
}

void CircularIndicatorGraphic::UpdateIndicator(const IndicatorItem& item) {
    // Asked anew at each update, so the container comes and goes with the distance while the item
    // remains set.
    const bool isFar = arrows::Aim(*rotationTransform, item.TargetTransform().Position(), *distanceText);
    containerTransform->GetObject().SetActive(isFar);
}

void CircularIndicatorAutoResizableGraphic::Describe(Fields& fields) {
    CircularIndicatorGraphic::Describe(fields);
    fields("distanceTransform", distanceTransform);
}

void CircularIndicatorAutoResizableGraphic::OnEnable() {
    // Upgrades are not heard while this is disabled, so each enabling places the arrow afresh.
    arrows::PlaceOnRing(*distanceTransform);
    EventManager::Upgrade::OnStatUpdated.Add(this, [this](StatName stat) {
        if (stat == StatName::CatchingRadius) arrows::PlaceOnRing(*distanceTransform);
    });
}

void CircularIndicatorAutoResizableGraphic::OnDisable() {
    EventManager::Upgrade::OnStatUpdated.RemoveAll(this);
}

void IconIndicatorGraphic::Describe(Fields& fields) {
    CircularIndicatorAutoResizableGraphic::Describe(fields);
    fields("icon", icon);
}

void IconIndicatorGraphic::OnShowIndicator(const IndicatorDisplayData& data) {
    CircularIndicatorGraphic::OnShowIndicator(data);
    // Without a sprite the icon keeps the one it had, so a change of colour alone does not blank
    // it.
    if (data.icon) icon->SetSprite(data.icon);
}

}  // namespace zarv
