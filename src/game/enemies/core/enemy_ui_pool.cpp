/*
 * Fills in and switches the panels of a catch bar's view, and decides nothing about the catch
 * itself. Text and icons are set apart from visibility: the owner fills the view, closes every
 * panel, and then opens those it needs. Because copies are reused, each fill has to replace
 * whatever the last enemy left behind.
 */
#include "game/enemies/core/enemy_ui_pool.h"

#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void EnemyUIPool::Describe(Fields& fields) {
    fields("healthBody", healthBody)("healthBarIcon", healthBarIcon)("percentText", percentText);
    fields("currencyBody", currencyBody)("currencyUIs", currencyUIs)("levelBody", levelBody)("levelText", levelText);
    fields("lowLevelBody", lowLevelBody)("lowLevelText", lowLevelText)("noDropInfo", noDropInfo);
    fields("powerPreview", powerPreview);
}

void EnemyUIPool::SetLevel(int level) {
    const std::string label = fmt::format("Lvl. {0}", level);
    levelText->SetText(label);
    lowLevelText->SetText(label);
}

void EnemyUIPool::UpdateCurrencyUI(const std::vector<CurrencyAmount>& drops,
                                   const std::vector<CurrencyAmount>& questDrops) {
    // Rows are reused, so all are hidden before the needed ones are shown again; otherwise an
    // enemy with fewer drops would keep old rows.
    for (const DropUIWorld& row : currencyUIs) row.body->SetActive(false);
    std::size_t row = 0;
    for (const CurrencyAmount& drop : drops)
        ShowRow(row++, drop.currencyType, ToCurrencyFormatWithFloor(drop.currencyValue, 2, 1));
    // Quest items continue after the drops. With three rows, two drops and two quest items, the
    // second quest item isn't shown.
    for (const CurrencyAmount& item : questDrops)
        ShowRow(row++, item.currencyType, ToCurrencyFormat(item.currencyValue));
}

void EnemyUIPool::ShowRow(std::size_t row, CurrencyType currency, std::string amount) {
    if (row >= currencyUIs.size()) return;
    currencyUIs[row].body->SetActive(true);
    currencyUIs[row].icon->SetSprite(CurrencyManager::GetIconByType(currency));
    currencyUIs[row].text->SetText(std::move(amount));
}

void EnemyUIPool::InitializePowerPreview(bool active, float duration, EnemyReactionType reaction) {
    powerPreview->Initialise(active, duration, reaction);
    // The preview has its values now but stays hidden until `PowerPreviewActive`.
    powerPreview->Inactive(true);
}

void EnemyUIPool::CloseAll() {
    for (const Ref<Object>& body : {healthBody, currencyBody, noDropInfo, levelBody, lowLevelBody})
        body->SetActive(false);
}

void EnemyUIPool::ShowPrize(bool hasDrops) {
    currencyBody->SetActive(hasDrops);
    noDropInfo->SetActive(!hasDrops);
    levelBody->SetActive(true);
    lowLevelBody->SetActive(false);
}

}  // namespace zarv
