/*
 * Dresses the stall to match its market's level, activates the interaction at start, and reports
 * to analytics when the panel is shown.
 */
#include "game/buildings/market/black_market_building.h"

#include "game/app/analytics/r_analytics.h"

namespace zarv {

void BlackMarketGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("upgradeCore", upgradeCore)("levelParts", levelParts);
}

void BlackMarketGraphic::OnStart() {
    SetMark(MarkType::Null);
    // Draws the level already reached; the event below brings only later changes.
    ShowLevel(upgradeCore->Level());
    upgradeCore->OnLevelUp.Add(this, &BlackMarketGraphic::ShowLevel);
}

void BlackMarketGraphic::ShowLevel(int level) {
    // At level 2, parts 0 and 1 are on and the rest off. Level 0 shows none, and a level beyond
    // the list shows them all.
    for (int i = 0; i < std::ssize(levelParts); ++i) levelParts[i]->SetActive(i < level);
}

void BlackMarketInteraction::OnStart() {
    BaseInteraction::OnStart();
    Activate();
}

void BMarketUpgradePanelRAnalytics::Describe(Fields& fields) {
    fields("blackMarketUpgradeCore", blackMarketUpgradeCore)("spaceCanvas", spaceCanvas);
}

void BMarketUpgradePanelRAnalytics::OnCreate() {
    spaceCanvas->OnShow.Add(this,
                            [this] { RAnalytics::Upgrade::UpgradePanelOpened(blackMarketUpgradeCore->MarketType()); });
}

}  // namespace zarv
