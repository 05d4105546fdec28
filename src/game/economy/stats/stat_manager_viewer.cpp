/*
 * Copies the live stats into plain views for inspection, so that the fields hold values and no
 * pointers into the stats. `Describe` takes a new copy first, but only once the component was
 * created; until then it shows the list as it stands.
 */
#include "game/economy/stats/stat_manager_viewer.h"

#include "game/economy/stats/stat_manager.h"

namespace zarv {

namespace {

StatItemView::List ViewOf(const StatValueList& list) {
    StatItemView::List view{list.Count(), list.CurrentValue(), {}};
    for (const auto& [key, value] : list.Values()) view.entries[key.ToString()] = value;
    return view;
}

}  // namespace

void StatItemView::Describe(Fields& fields) {
    fields("name", name)("additive", additive)("multiply", multiply)("ratio", ratio)("ratioEffect", ratioEffect);
}

void StatManagerViewer::Describe(Fields& fields) {
    if (WasCreated()) ReloadList();
    fields("stats", stats);
}

void StatManagerViewer::ReloadList() {
    stats.clear();
    for (const StatItem* stat : StatManager::GetStats()) {
        StatItemView view{stat->Details().name, ViewOf(stat->AdditiveList()), ViewOf(stat->MultiplyList()),
                          ViewOf(stat->RatioList())};
        // Bonuses of 20 and 30 make this 50, beside a ratio value of 1.5.
        for (const auto& [source, percent] : view.ratio.entries) view.ratioEffect += percent;
        stats.push_back(std::move(view));
    }
}

}  // namespace zarv
