/*
 * Creates one row per stat once, then rewrites those rows on each update. Rows and stats are
 * paired by position, so the stat manager has to keep its order and must not drop below the number
 * of rows built. Visibility is settled before the body's height is fitted, because the height
 * follows from the rows that are showing.
 */
#include "game/economy/stat_menu/player_stat_info_layout.h"

#include <algorithm>

#include "game/economy/configs_container.h"
#include "game/economy/stats/stat_manager.h"
#include "game/framework/colors.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void StatInfoElement::Describe(Fields& fields) {
    fields("statNameText", statNameText)("statValueText", statValueText)("statIcon", statIcon);
}

void StatInfoElement::UpdateInfo(std::string statName, double statValue, const Sprite& picture) {
    statNameText->SetText(std::move(statName));
    statValueText->SetText("<color=" + ColorHelper::GreenYellowHtml() + "> " + ToCurrencyFormat(statValue, 2, 0));
    statIcon->SetSprite(picture);
    // Without a picture the image is disabled, so callers can leave that argument out.
    statIcon->SetEnabled(static_cast<bool>(picture));
}

void PlayerStatInfoLayout::Describe(Fields& fields) {
    fields("statInfoElementPrefab", statInfoElementPrefab)("body", body)("statsContainer", statsContainer);
    fields("layoutNameText", layoutNameText);
}

void PlayerStatInfoLayout::InitialiseLayout() {
    layoutNameText->SetText("ZARVELUNE");
    for (int i = 0; i < StatManager::GetStatsCount(); ++i) {
        Object& element = statInfoElementPrefab.Instantiate(&statsContainer->GetTransform());
        statInfoElements.push_back(element.Require<StatInfoElement>());
    }
    UpdateLayout();
}

void PlayerStatInfoLayout::UpdateLayout() {
    const std::vector<StatItem*> stats = StatManager::GetStats();
    for (std::size_t i = 0; i < statInfoElements.size(); ++i) {
        StatInfoElement& element = *statInfoElements[i];
        // Bounds-checked: it throws if there are fewer stats than rows, instead of reading past
        // the end.
        const StatItem& stat = *stats.at(i);
        const StatInfos* info = ConfigsContainer::StatCollection().GetInfoByType(stat.Details().name);
        if (!info) {
            element.UpdateInfo("--", 0);
            continue;
        }
        // A value of exactly 1 hides the row and 1.5 shows it. CatchingTentacles is shown whatever
        // its value.
        element.GetObject().SetActive(stat.Value() > 1 || info->name == StatName::CatchingTentacles);
        element.UpdateInfo(info->title, stat.Value(), info->sprite);
    }
    FitBodyToRows();
}

void PlayerStatInfoLayout::FitBodyToRows() {
    // Reads each child's own active flag, so the count holds even while the screen around it is
    // hidden. Any other active child of the container would be counted too.
    const auto shown = std::ranges::count_if(statsContainer->GetTransform().Children(),
                                             [](const Transform* child) { return child->GetObject().ActiveSelf(); });
    // Adding 1 before halving rounds an odd count up, and the last 1 is the title's row. Five
    // shown stats take 3 + 1 rows, a height of 200; none at all leaves 50 for the title.
    const auto rowsWithTitle = (shown + 1) / 2 + 1;
    body->SetHeight(static_cast<float>(rowsWithTitle) * kElementHeight);
}

}  // namespace zarv
