/*
 * Creates a graphic when an item is first shown, reuses it while the item stays shown, and
 * destroys it on hiding.
 */
#include "game/progression/indicators/indicator_manager.h"

#include "engine/scene/object.h"

namespace zarv {

void IndicatorManager::Describe(Fields& fields) {
    fields("indicatorPrefab", indicatorPrefab)("indicatorContainer", indicatorContainer);
}

void IndicatorManager::ShowIndicator(IndicatorItem& item, const IndicatorDisplayData& data) {
    // For a new item this inserts an empty entry, which the next line fills through the reference.
    Ref<IndicatorGraphic>& graphic = activeIndicators[item];
    if (!graphic) graphic = GetIndicatorGraphic();
    graphic->ShowIndicatorItem(item, data);
}

void IndicatorManager::HideIndicator(IndicatorItem& item) {
    // Taking the entry out first means that a later show builds a new graphic. An item that is not
    // shown gives an empty node.
    const auto entry = activeIndicators.extract(item);
    if (!entry || !entry.mapped()) return;
    entry.mapped()->HideIndicatorItem();
    Destroy(entry.mapped()->GetObject());
}

void IndicatorManager::RefreshIndicatorState(IndicatorItem& item, IndicatorState state) {
    // Writes the item's state and raises its event, but does not redraw the graphic.
    if (IsShown(item)) item.SetIndicatorState(state);
}

IndicatorGraphic& IndicatorManager::GetIndicatorGraphic() {
    Object& copy = Instantiate(indicatorPrefab, *indicatorContainer);
    copy.SetName("testIndicator");
    copy.SetActive(true);
    return copy.Require<IndicatorGraphic>();
}

}  // namespace zarv
