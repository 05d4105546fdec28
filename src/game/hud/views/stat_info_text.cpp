/*
 * Rewrites one text with a line for each stat, at construction and again whenever a stat is
 * updated.
 */
#include "game/hud/views/stat_info_text.h"

#include "game/app/events/upgrade_events.h"
#include "game/economy/stats/stat_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void StatInfoText::Construct() {
    EventManager::Upgrade::OnStatUpdated.Add(this, &StatInfoText::ReloadStat);
    // Fills the text at once, without waiting for the first update.
    ReloadStat();
}

void StatInfoText::ReloadStat() {
    // The whole text is built anew each time, so the updated stat need not be known.
    std::string lines;
    for (const StatItem* stat : StatManager::GetStats()) {
        lines += fmt::format("{}: {}\n", stat->Details().name, ToCurrencyFormat(stat->Value(), 2, 0));
    }
    statText->SetText(std::move(lines));
}

}  // namespace zarv
