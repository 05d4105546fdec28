/*
 * Picks the label for a catch by its duration and the enemy's reaction, and shows or hides it.
 */
#include "game/enemies/core/enemy_power_preview.h"

namespace zarv {

const PowerPreviewData* EnemyPowerPreviewData::RowFor(float catchSeconds, EnemyReactionType reaction) const {
    if (powerPreviewDataList.empty()) return nullptr;
    const std::size_t last = powerPreviewDataList.size() - 1;
    // Walks down to the first row whose time lies below the duration. With times 0, 2 and 5, a
    // catch of 3 seconds gets row 1, and so does one of exactly 5.
    std::size_t row = last;
    while (row > 0 && powerPreviewDataList[row].catchTime >= catchSeconds) --row;
    // A reckless enemy at 8 seconds steps back from row 2 to row 1.
    if (row == last && row > 0 && reaction == EnemyReactionType::Reckless) --row;
    return &powerPreviewDataList[row];
}

void EnemyPowerPreview::Initialise(bool isActive, float duration, EnemyReactionType reaction) {
    isActiveSystem = isActive;
    calculateDuration = duration;
    enemyReactionType = reaction;
}

void EnemyPowerPreview::Active() {
    if (!isActiveSystem) return;
    const PowerPreviewData* row = enemyPowerPreviewData->RowFor(calculateDuration, enemyReactionType);
    if (!row) return;
    powerText->SetText(row->displayText);
    powerText->SetColor(row->textColor);
    powerText->GetObject().SetActive(true);
}

void EnemyPowerPreview::Inactive(bool instant) {
    // An instant call also hides a label whose system has been switched off since.
    if (instant || isActiveSystem) powerText->GetObject().SetActive(false);
}

}  // namespace zarv
