/*
 * Shows one upgrade of a bot shop and buys its next level. Levels, values and costs are asked of
 * BotManager by upgrade type and area at each refresh, so the row keeps no level of its own. A
 * click pays first, then raises the level, then announces the change, and that announcement
 * redraws the rows of the same area. Wallet events redraw just the prices and the button, since
 * the description and the level bar don't depend on money.
 */
#include "game/companions/bots/ui_bot_upgrade.h"

#include <algorithm>

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/events/economy_events.h"
#include "game/companions/bots/bot_manager.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr std::string_view kMax = "MAX!";
constexpr std::string_view kSource = "Cub_Shop";

// Picks out the part of a price that goes beside the main icon; UpdatePrices sends the other parts
// to the container.
bool IsBone(const CurrencyAmount& price) {
    return price.currencyType == CurrencyType::c_fishbone || price.currencyType == CurrencyType::c_deep_bone;
}

}  // namespace

void UIBotUpgrade::Describe(Fields& fields) {
    fields("itemConfig", itemConfig)("btnUpgrade", btnUpgrade)("icon", icon)("txtTitle", txtTitle);
    fields("txtDescription", txtDescription)("mainCurrencyIcon", mainCurrencyIcon)("txtMainPrice", txtMainPrice);
    fields("currencyTemplate", currencyTemplate)("otherCurrenciesContainer", otherCurrenciesContainer);
    fields("levelFillBar", levelFillBar)("FillBarText", FillBarText)("maxText", maxText)("cost", cost);
    fields("myArea", myArea)("botShopType", botShopType);
}

void UIBotUpgrade::Init(const BotShopItemConfig* item, BotShopArea area) {
    // The item is copied, so the row doesn't depend on how long the caller's object lives.
    if (!itemConfig && item) itemConfig = Asset<BotShopItemConfig>(std::make_shared<BotShopItemConfig>(*item));
    myArea = area;
    // A repeated call may move the row to another area, but mustn't add the handlers again, or one
    // click would buy twice.
    if (initialised) return RefreshAll();
    initialised = true;
    btnUpgrade->OnClick.Add(this, &UIBotUpgrade::UpgradeButtonOnClick);
    icon->SetSprite(itemConfig->icon);
    txtTitle->SetText(itemConfig->title);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UIBotUpgrade::OnWalletChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UIBotUpgrade::OnWalletChanged);
    EventManager::BotShop::OnBotShopUpdated.Add(this, &UIBotUpgrade::OnBotShopUpdated);
    RefreshAll();
}

void UIBotUpgrade::UpgradeButtonOnClick() {
    if (IsMaxLevel()) return;
    // Payment decides: when it is refused, the level, the analytics and the event are all left
    // alone. The cost is asked before the level rises, so it is the price of leaving the current
    // level.
    if (!EconomyManager::DecreaseCurrencies(BotManager::GetUpgradeCost(UpdateType(), AreaNumber()),
                                            std::string(kSource))) {
        return;
    }
    BotManager::IncreaseLevel(UpdateType(), AreaNumber());
    // Read after the increase, so the analytics get the level and value just reached.
    const int level = BotManager::GetLevel(UpdateType(), AreaNumber());
    const int value = BotManager::GetCurrentAndMaxValue(UpdateType(), AreaNumber()).first;
    RAnalytics::Upgrade::UpgradeMade(botShopType, UpdateType(), level, value);
    // The row redraws itself through its own handler for this event, as do the other rows of the
    // area.
    EventManager::BotShop::OnBotShopUpdated.Invoke(UpdateType(), AreaNumber());
}

bool UIBotUpgrade::IsMaxLevel() const {
    return itemConfig->IsMaxLevel(BotManager::GetLevel(UpdateType(), AreaNumber()));
}

bool UIBotUpgrade::CanBuy() const {
    if (IsMaxLevel()) return false;
    if (!EconomyManager::HasEnoughCurrencies(BotManager::GetUpgradeCost(UpdateType(), AreaNumber()))) return false;
    const BotShopUpdateType type = UpdateType();
    // The two count upgrades are what bring bots in, so they can't wait for one to exist.
    if (type == BotShopUpdateType::HunterCount || type == BotShopUpdateType::GathererCount) return true;
    // An upgrade waits for a bot of its parent's kind in this sea.
    const bool forHunters = itemConfig->parent && itemConfig->parent->updateType == BotShopUpdateType::HunterCount;
    // A row without a parent, or whose parent isn't HunterCount, is checked against the gatherers.
    return BotManager::GetBotCountLevel(forHunters ? BotType::Hunter : BotType::Gatherer, AreaNumber()) > 0;
}

void UIBotUpgrade::OnWalletChanged() {
    UpdateButton();
    UpdatePrices();
}

void UIBotUpgrade::OnBotShopUpdated(BotShopUpdateType, int area) {
    // The type is ignored on purpose of the unlock rule: a first bot bought in one row can enable
    // the button of another, so the whole area refreshes.
    if (area == AreaNumber()) RefreshAll();
}

void UIBotUpgrade::RefreshAll() {
    UpdateDescription();
    UpdatePrices();
    UpdateLevelBar();
    UpdateButton();
}

void UIBotUpgrade::UpdateDescription() {
    // At the maximum there is no next value to show, so the text gives way before the pair is
    // asked for.
    if (IsMaxLevel()) return txtDescription->SetText(std::string(kMax));
    const auto [current, next] = BotManager::GetCurrentAndNextValue(UpdateType(), AreaNumber());
    // The description is a format string from content, so its placeholders are checked only when
    // this runs. It gets the current value first and the next one second.
    txtDescription->SetText(
        fmt::format(fmt::runtime(itemConfig->description), ToCurrencyFormat(current), ToCurrencyFormat(next)));
}

void UIBotUpgrade::ShowPrice(const CurrencyAmount& price, Image& currencyIcon, Text& amount) const {
    currencyIcon.SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    amount.SetText(IsMaxLevel() ? std::string(kMax) : ToCurrencyFormat(price.currencyValue));
    amount.SetColor(EconomyManager::GetCurrencyColor(price.currencyType, price.currencyValue));
}

void UIBotUpgrade::UpdatePrices() {
    currentUpgradeCost = BotManager::GetUpgradeCost(UpdateType(), AreaNumber());
    const auto main = std::ranges::find_if(currentUpgradeCost, IsBone);
    if (main == currentUpgradeCost.end()) return;
    ShowPrice(*main, *mainCurrencyIcon, *txtMainPrice);

    std::vector<CurrencyAmount> others = currentUpgradeCost;
    // The iterator belongs to currentUpgradeCost and can't be used on the copy, so its offset is
    // carried over. Just the first bone part leaves; a second one would be listed among the
    // others.
    others.erase(others.begin() + (main - currentUpgradeCost.begin()));
    // The elements are kept for the next refresh; those beyond the price are hidden.
    Transform& container = *otherCurrenciesContainer;
    while (container.ChildCount() < std::ssize(others)) Instantiate(currencyTemplate, &container);
    // With two other parts and three elements left from an earlier refresh, elements 0 and 1 are
    // shown and element 2 is hidden.
    for (int index = 0; index < container.ChildCount(); ++index) {
        Object& line = container.Child(index).GetObject();
        line.SetActive(index < std::ssize(others));
        // Hidden elements have no matching part, so skipping them also keeps the index inside the
        // list.
        if (!line.ActiveSelf()) continue;
        const auto& element = line.Require<UICurrencyElement>();
        ShowPrice(others[index], *element.icon, *element.amount);
    }
    container.GetObject().SetActive(!others.empty());
}

void UIBotUpgrade::UpdateLevelBar() {
    const bool atMax = IsMaxLevel();
    maxText->SetActive(atMax);
    cost->SetActive(!atMax);
    const int level = BotManager::GetLevel(UpdateType(), AreaNumber());
    // Levels count from 0, so five rows end at level 4: level 2 reads "2/4" and fills half the
    // bar. The floor of 1 keeps the division below from a zero when the table has one row or none.
    const int lastRow = std::max(itemConfig->GetUpdateCount() - 1, 1);
    FillBarText->SetText(atMax ? std::string(kMax) : fmt::format("{0}/{1}", level, lastRow));
    levelFillBar->SetFillAmount(static_cast<float>(level) / static_cast<float>(lastRow));
}

void UIBotUpgrade::UpdateButton() {
    btnUpgrade->SetInteractable(CanBuy());
}

}  // namespace zarv
