#pragma once

#include <map>

#include "game/progression/indicators/indicator_graphic.h"

namespace zarv {

/// Keeps one graphic for each shown item of a family.
class IndicatorManager : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// An item that is shown already keeps its graphic, which takes the new look.
    void ShowIndicator(IndicatorItem& item, const IndicatorDisplayData& data);
    void HideIndicator(IndicatorItem& item);
    /// Does nothing for an item that is not shown.
    void RefreshIndicatorState(IndicatorItem& item, IndicatorState state);
    bool IsShown(IndicatorItem& item) const { return activeIndicators.contains(item); }

protected:
    IndicatorManager() = default;

private:
    IndicatorGraphic& GetIndicatorGraphic();

    Template indicatorPrefab;
    /// Rides with the creature.
    Ref<Transform> indicatorContainer;
    std::map<Ref<IndicatorItem>, Ref<IndicatorGraphic>> activeIndicators;
};

class BaseIndicatorManager : public IndicatorManager {};
class QuestIndicatorManager : public IndicatorManager {};
class PuzzleIndicatorManager : public IndicatorManager {};

}  // namespace zarv
