/*
 * Draws an upgrade card and carries out its purchase. InitialiseUI sets the icon and title and
 * then calls UpdateUI, which rewrites the description, level, price and grey state from the
 * managers. Upgrade and wallet events call UpdateUI again, and Purchase relies on them, since it
 * redraws nothing itself. ShowCost also stores the price in currentUpgradeCost, from which
 * GetUpgradeCostTypes answers, so that answer is as fresh as the last redraw.
 */
#include "game/hud/views/ui_upgrade.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/currency_ui/ui_currency_element.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/panel/upgrade_texts.h"
#include "game/economy/upgrades/general_upgrade_collections.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/missing_currency.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

constexpr CurrencyType kMainCurrency = CurrencyType::c_fishbone;
constexpr float kFillSeconds = 0.25f;
constexpr float kIconPunch = 0.35f;
constexpr float kIconPunchSeconds = 0.35f;

std::string ValueText(const UpdateSettings& row) {
    return ToCurrencyFormat(row.value, 2, 0);
}

void WritePrice(Text& text, const CurrencyAmount& price) {
    text.SetText(ToCurrencyFormat(price.currencyValue));
    text.SetColor(EconomyManager::GetCurrencyColor(price.currencyType, price.currencyValue));
}

}  // namespace

std::vector<CurrencyType> UIUpgradeBase::GetUpgradeCostTypes() const {
    std::vector<CurrencyType> types;
    for (const CurrencyAmount& price : currentUpgradeCost) {
        // A price of 20 in one currency and 0 in another yields the first alone.
        if (price.currencyValue > 0) types.push_back(price.currencyType);
    }
    return types;
}

void UIUpgrade::Cost::Describe(Fields& fields) {
    fields("costButton", costButton)("costGroup", costGroup)("costIcon", costIcon);
    fields("costText", costText)("maxText", maxText);
}

void UIUpgrade::Describe(Fields& fields) {
    fields("type", type)("upgrade", upgrade)("cost", cost);
    fields("currencyPrefab", currencyPrefab)("otherCurrenciesContainer", otherCurrenciesContainer);
}

void UIUpgrade::OnEnable() {
    cost.costButton->OnClick.Add(this, &UIUpgrade::Purchase);
    EventManager::Upgrade::OnUpgradeIncreased.Add(this, &UIUpgrade::UpdateUI);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &UIUpgrade::UpdateUI);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &UIUpgrade::UpdateUI);
}

void UIUpgrade::OnDisable() {
    // The button may be gone by now, but the events outlive the card and would go on calling it if
    // it stayed subscribed.
    if (cost.costButton) cost.costButton->OnClick.RemoveAll(this);
    EventManager::Upgrade::OnUpgradeIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

bool UIUpgrade::CanBuy(UpgradeType upgradeType) {
    // The level is tested first, so that a card at its last level does not count as affordable,
    // whatever price its settings list.
    return !UpgradeManager::HasMaxLevel(upgradeType) &&
           EconomyManager::HasEnoughCurrencies(UpgradeManager::GetCurrentSettings(upgradeType).currencies);
}

void UIUpgrade::InitialiseUI() {
    const GeneralUpgradeConfigs& configs = UpgradeManager::GetConfigs(type);
    upgrade.icon->SetSprite(configs.icon);
    upgrade.titleText->SetText(ToUpper(configs.title));
    UpdateUI();
}

void UIUpgrade::UpdateUI() {
    ShowDescription();
    ShowLevel();
    ShowCost();
    ShowAffordability();
}

void UIUpgrade::Purchase() {
    if (IsMaxLevel()) return;
    // Copied before the level rises: the settings are those of the current level, and the charge
    // and the messages below must speak of the same amounts.
    const std::vector<CurrencyAmount> price = UpgradeManager::GetCurrentSettings(type).currencies;
    if (EconomyManager::DecreaseCurrencies(price, "Upgrade")) {
        upgradeManager->IncreaseUpgradeLevel(type);
        Celebrate();
    } else if (ExperienceManager::GetShowingLevel() >= RemoteManager::GetShopOpenLevel()) {
        // The top-up offers packs of what is missing, or, where the shop sells none, says what is missing.
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithCurrency.Invoke(price);
    } else {
        SayWhatIsMissing(price);
    }
}

void UIUpgrade::ShowDescription() {
    const std::string& subject = UpgradeManager::GetConfigs(type).description;
    const std::string now = ValueText(UpgradeManager::GetCurrentSettings(type));
    std::optional<std::string> next;
    // At the last level no next settings are asked for; next stays empty and the text gets the
    // current value alone.
    if (!IsMaxLevel()) next = ValueText(UpgradeManager::GetNextSettings(type));
    upgrade.descriptionText->SetText(upgrade_texts::Description(UpgradeVoice::Sentence, subject, now, next));
}

void UIUpgrade::ShowLevel() {
    const auto [level, maxLevel] = UpgradeManager::GetCurrentAndMaxLevel(type);
    upgrade.levelInfoText->SetText(upgrade_texts::LevelText(UpgradeVoice::Sentence, level, maxLevel));
    // A redraw can come before the last fill ends, for example when several currencies change in a
    // row.
    tween::Kill(upgrade.fill.Get());
    // Level 3 of 12 fills 0.25; without the casts, whole numbers would divide to 0.
    const float share = IsMaxLevel() ? 1 : static_cast<float>(level) / static_cast<float>(maxLevel);
    tween::Fill(upgrade.fill, share, kFillSeconds).Unscaled();
}

void UIUpgrade::ShowCost() {
    RemoveCostLines();
    const bool forSale = !IsMaxLevel();
    cost.costButton->SetInteractable(forSale);
    cost.costGroup->SetActive(forSale);
    cost.maxText->GetObject().SetActive(!forSale);
    // Cleared before the early return, so that a card at its last level adds no currencies to the
    // panel's bar.
    currentUpgradeCost.clear();
    if (!forSale) return;

    currentUpgradeCost = UpgradeManager::GetCurrentSettings(type).currencies;
    std::vector<CurrencyAmount> others = currentUpgradeCost;
    // Bones lead the price; one paid without them (the Deep Sea's) leads with its own first currency, never a 0.
    auto mainPrice = std::ranges::find(others, kMainCurrency, &CurrencyAmount::currencyType);
    if (mainPrice == others.end() && !others.empty()) mainPrice = others.begin();
    // A copy, since the erase below invalidates the iterator. With 50 bones and 20 of another
    // currency, bones lead and the other gets a line of its own; a price with no entries shows
    // bones at 0.
    const CurrencyAmount leading = mainPrice != others.end() ? *mainPrice : CurrencyAmount{kMainCurrency, 0};
    if (mainPrice != others.end()) others.erase(mainPrice);
    cost.costIcon->SetSprite(CurrencyManager::GetIconByType(leading.currencyType));
    WritePrice(*cost.costText, leading);
    for (const CurrencyAmount& price : others) AddCostLine(price);
    // When the leading currency is the whole price, the empty container is hidden.
    otherCurrenciesContainer->GetObject().SetActive(!others.empty());
}

void UIUpgrade::RemoveCostLines() {
    for (UICurrencyElement* line : otherCurrenciesContainer->FindAllInChildren<UICurrencyElement>()) {
        // It lives until the end of the frame, and must take no room till then.
        line->GetObject().SetActive(false);
        Destroy(line->GetObject());
    }
}

void UIUpgrade::AddCostLine(const CurrencyAmount& price) {
    const auto& line = currencyPrefab.Instantiate(otherCurrenciesContainer.Get()).Require<UICurrencyElement>();
    line.icon->SetSprite(CurrencyManager::GetIconByType(price.currencyType));
    WritePrice(*line.amount, price);
}

// A price out of reach stays as legible as one in reach: the grey button says it, and the red amount says which.
void UIUpgrade::ShowAffordability() {
    // Grey is not disabled: the button still takes the press, so that Purchase can lead to the
    // top-up or say what is missing.
    const bool dimmed = !IsMaxLevel() && !IsPurchaseAvailable();
    cost.costButton->Require<Image>().SetGrey(dimmed);
}

void UIUpgrade::Celebrate() {
    Transform& icon = upgrade.icon->GetTransform();
    // Completing a running punch puts the icon back at its rest scale; a second punch started
    // mid-swing would take the changed scale as its base.
    tween::Complete(&icon);
    tween::PunchScale(icon, Vec3(kIconPunch), kIconPunchSeconds).Unscaled();
    Feedback::PlaySFX(SFXType::gold_coins);
}

}  // namespace zarv
