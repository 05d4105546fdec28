/*
 * Fills the hunt's world and space canvases from the configs and the saved record, and carries out
 * purchases. Initialise stores the shared data and hooks up the buttons, so it must come before
 * the other calls, which read that data. The Initialise methods for layouts and canvases write
 * icons and titles, while the Update methods refresh levels, prices and balances. A purchase
 * updates the record, takes the price and raises an event, on which the controller saves.
 */
#include "game/bosshunt/boss_hunt_screens.h"

#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr const char* kPurchaseSource = "Boss_Hunt";

/// A reduction as the screen shows it: "-12.50%", and no reduction as "0%" rather than "-0%".
std::string Reduction(float value) {
    return value > 0 ? fmt::format("-{}%", ToCurrencyFormat(value, 2, 0)) : "0%";
}

}  // namespace

void BossHuntUIInfoLayout::InitialiseLayout() {
    const BossHuntConfigs& configs = *_localData->configs;
    huntIcon->SetSprite(configs.huntIcon);
    huntTitle->SetText(configs.huntInfoTitle);
    huntGoalInfo->SetText(configs.huntInfoGoal);
}

void BossHuntUIUpgradeElement::Initialise(BossHuntLocalData& data) {
    _localData = &data;
    // Null when the configs have no entry for this type; the row then neither draws itself nor
    // sells anything.
    _upgradeConfigs = BossHuntExtensions::GetUpgradeConfigByType(data.configs->upgrades, upgradeType);
    cost.button->OnClick.Add(this, [this] { OnPurchase(); });
}

void BossHuntUIUpgradeElement::InitialiseLayout() {
    if (!_upgradeConfigs) return;
    upgrade.icon->SetSprite(_upgradeConfigs->icon);
    upgrade.title->SetText(_upgradeConfigs->title);
    UpdateLayout();
}

void BossHuntUIUpgradeElement::UpdateLayout() {
    if (!_upgradeConfigs) return;
    UpdateDescription();
    UpdateCost();
}

bool BossHuntUIUpgradeElement::IsMaxed() const {
    return BossHuntExtensions::DidMaxLevelled(_localData->configs->upgrades, upgradeType, Level());
}

const std::vector<CurrencyAmount>& BossHuntUIUpgradeElement::Price() const {
    // The price of a step sits in the entry of the level being left: at level 2, that entry says
    // what level 3 costs. Callers check _upgradeConfigs first, as it is dereferenced here.
    return BossHuntExtensions::GetCurrentSettings(*_upgradeConfigs, Level()).currencies;
}

void BossHuntUIUpgradeElement::UpdateDescription() {
    const int level = Level();
    const int maxLevel = BossHuntExtensions::MaxLevel(_localData->configs->upgrades, upgradeType);
    const std::string now = Reduction(BossHuntExtensions::GetCurrentSettings(*_upgradeConfigs, level).value);
    std::optional<std::string> next;
    // At the last level there is no next entry to read, so next stays empty and the description
    // gets the current reduction alone.
    if (!IsMaxed()) next = Reduction(BossHuntExtensions::GetNextSettings(*_upgradeConfigs, level).value);
    upgrade.description->SetText(
        upgrade_texts::Description(UpgradeVoice::Shout, _upgradeConfigs->description, now, next));
    upgrade.progress->SetText(upgrade_texts::LevelText(UpgradeVoice::Shout, level, maxLevel));
}

void BossHuntUIUpgradeElement::UpdateCost() {
    Object& button = cost.button->GetObject();
    if (IsMaxed()) {
        button.SetActive(false);
        return;
    }
    // Needed because a row hidden at its last level can be bought again once a completed hunt puts
    // it back to level 0.
    button.SetActive(true);
    const std::vector<CurrencyAmount>& price = Price();
    for (std::size_t i = 0; i < cost.currencies.size(); ++i) {
        UICurrencyElement& element = *cost.currencies[i];
        // Slots beyond the length of the price are hidden: with three slots and a price in two
        // currencies, the third goes off.
        element.GetObject().SetActive(i < price.size());
        if (i >= price.size()) continue;
        const CurrencyAmount& entry = price[i];
        UpgradeRowPrice::ShowPart(element, entry);
        if (auto* image = button.Find<Image>()) {
            image->SetColor(EconomyManager::GetButtonCurrencyColor(entry.currencyType, entry.currencyValue));
        }
    }
}

bool BossHuntUIUpgradeElement::IsPurchaseAvailable() const {
    // At the last level the row's price buys nothing.
    if (!_upgradeConfigs || IsMaxed()) return false;
    return EconomyManager::HasEnoughCurrencies(Price());
}

std::vector<CurrencyType> BossHuntUIUpgradeElement::CurrentPurchaseCurrencies() const {
    std::vector<CurrencyType> types;
    // A row with nothing left to sell names no currencies.
    if (_upgradeConfigs && !IsMaxed()) AddDistinctCurrencies(types, Price());
    return types;
}

void BossHuntUIUpgradeElement::OnPurchase() {
    if (!_upgradeConfigs || IsMaxed()) return;
    // Taken before the level rises, because Price() would afterwards give the cost of the
    // following step.
    const std::vector<CurrencyAmount> price = Price();
    if (!IsPurchaseAvailable()) {
        // Passes on the whole price, not just the part that the player lacks, and leaves the
        // record untouched.
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
        return;
    }
    const int level = Level();
    // The effect comes from the next entry although the price came from the current one: going
    // from level 2 to 3 pays what entry 2 asks and stores the value of entry 3.
    const float value = BossHuntExtensions::GetNextSettings(*_upgradeConfigs, level).value;
    auto& records = _localData->data->upgrades;
    const auto record = std::ranges::find(records, upgradeType, &BossHuntUpgradeData::type);
    if (record != records.end()) {
        record->value = value;
        record->level = level + 1;
    }
    // The record is changed before the payment, so a redraw that the payment sets off already
    // finds the new level.
    EconomyManager::DecreaseCurrencies(price, kPurchaseSource);
    // Comes last because the controller saves the record as it handles this event, and the new
    // level must be in it by then.
    _localData->Events.Invoke_OnUpgradePurchased();
}

void BossHuntCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("button", button)("huntIcon", huntIcon)("huntTitle", huntTitle)("hintIcon", hintIcon);
}

void BossHuntCanvasWorld::InitialiseCanvas() {
    huntIcon->SetSprite(_localData->configs->huntIcon);
    huntTitle->SetText(_localData->configs->huntTitle);
}

void BossHuntCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("currencyLayout", currencyLayout)("infoLayout", infoLayout)("upgradeLayout", upgradeLayout);
    fields("header", header)("exitButton", exitButton);
}

void BossHuntCanvasSpace::Initialise(BossHuntLocalData& data) {
    _localData = &data;
    currencyLayout->Initialise(data);
    infoLayout->Initialise(data);
    upgradeLayout->Initialise(data);
    header->SetText(data.configs->huntTitle);
    exitButton->OnClick.Add(this, [this] { OnExit(); });
}

// Also runs after a completed hunt, when the upgrade rows have to show their reset levels.
void BossHuntCanvasSpace::InitialiseCanvas() {
    currencyLayout->UpdateLayout();
    infoLayout->InitialiseLayout();
    upgradeLayout->InitialiseLayout();
}

// Leaves out the info layout, whose icon and texts come from the configs and do not change with
// purchases or the wallet.
void BossHuntCanvasSpace::UpdateCanvas() {
    currencyLayout->UpdateLayout();
    upgradeLayout->UpdateLayout();
}

void BossHuntCanvasSpace::Dispose() {
    // The click handler added in Initialise captures this object, so it must be gone from the
    // button before the object is.
    exitButton->OnClick.RemoveAll(this);
}

}  // namespace zarv
