/*
 * Draws what the prize system tells it to: the HUD button with its timer, the selection view, the
 * key counters and the daily limit. It decides nothing about the offer itself and keeps no copy of
 * it. The key counters are the exception to being told, as they also follow the wallet's change
 * events. Each widget is optional and is tested before use, so a scene may leave some out.
 */
#include <array>
#include <utility>

#include "engine/scene/object.h"
#include "game/app/events/economy_events.h"
#include "game/app/services/time_formatter.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/rewards/prize/rewarded_prize_system.h"

namespace zarv {
namespace {

/// The keys that the view counts, each with its unlimited twin, which hides the counter while the player owns it.
constexpr std::array<std::pair<CurrencyType, CurrencyType>, 6> kKeys{{
    {CurrencyType::key_fishbone, CurrencyType::key_fishbone_infinite},
    {CurrencyType::key_shell_blue, CurrencyType::key_shell_blue_infinite},
    {CurrencyType::key_bottle, CurrencyType::key_bottle_infinite},
    {CurrencyType::key_deepbone, CurrencyType::key_deepbone_infinite},
    {CurrencyType::key_bomb, CurrencyType::key_bomb_infinite},
    {CurrencyType::key_esnc, CurrencyType::key_esnc_infinite},
}};

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void RewardedPrizeUI::Describe(Fields& fields) {
    fields("rewardedView", rewardedView)("rewardedButton", rewardedButton)("rewardedFillImage", rewardedFillImage);
    fields("rewardedIconImage", rewardedIconImage)("prizeText", prizeText)("timerText", timerText);
    fields("view_PriceText", view_PriceText)("view_offerPrizeIcon", view_offerPrizeIcon);
    fields("useKeyButton", useKeyButton)("view_ButtonKeyIcon", view_ButtonKeyIcon)("keysSecondPart", keysSecondPart);
    fields("keyCurrencyList", keyCurrencyList)("rewardedWatchCountText", rewardedWatchCountText);
    fields("rewardedLimitTimerText", rewardedLimitTimerText)("buttonArea", buttonArea)("limitArea", limitArea);
}

void RewardedPrizeUI::OnEnable() {
    // Any change of currency refreshes all the counters, since an unlimited key gained or lost
    // also shows or hides the counter of its plain key.
    EventManager::Economy::OnCurrencyIncreased.Add(this, &RewardedPrizeUI::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &RewardedPrizeUI::OnCurrencyChanged);
}

void RewardedPrizeUI::Init(bool unlimitedRewarded) {
    if (rewardedWatchCountText) {
        // The parent is switched rather than the text, so that whatever surrounds the number
        // disappears with it when videos are unlimited.
        if (Transform* parent = rewardedWatchCountText->GetTransform().Parent())
            parent->GetObject().SetActive(!unlimitedRewarded);
    }
    RefreshKeys();
    ToggleRewardedButton(false);
}

void RewardedPrizeUI::ToggleRewardedButton(bool shown) {
    SetActive(rewardedButton, shown);
}

void RewardedPrizeUI::ShowOffer(const Offer& offer) {
    const std::string amount = ToCurrencyFormat(offer.amount, 2, 1000);
    const Sprite icon = CurrencyManager::GetIconByType(offer.currencyType);
    // The HUD button and the selection view are filled together, which is why ShowView has no
    // offer to pass on when it opens.
    for (const Ref<Text>& text : {prizeText, view_PriceText}) {
        if (text) text->SetText(amount);
    }
    for (const Ref<Image>& image : {rewardedIconImage, view_offerPrizeIcon}) {
        if (image) image->SetSprite(icon);
    }
}

void RewardedPrizeUI::SetTimer(float fill, int seconds) {
    if (rewardedFillImage) rewardedFillImage->SetFillAmount(fill);
    if (timerText) timerText->SetText(fmt::format("{} s", seconds));
}

void RewardedPrizeUI::RefreshKeys() {
    // The wallet is read below, so nothing is done until it has been constructed.
    if (!EconomyManager::Constructed()) return;
    // Counters are matched to `kKeys` by index, so the authored list must keep the table's order.
    // The shorter of the two ends the loop, and an empty slot is skipped without shifting the
    // rest.
    for (std::size_t i = 0; i < keyCurrencyList.size() && i < kKeys.size(); ++i) {
        UICurrency* counter = keyCurrencyList[i].Get();
        if (!counter) continue;
        const auto [key, unlimited] = kKeys[i];
        counter->GetObject().SetActive(!EconomyManager::HasCurrency(unlimited));
        counter->SetIcon(CurrencyManager::GetIconByType(key), key);
        counter->UpdateText(EconomyManager::GetCurrencyAmount(key));
    }
}

void RewardedPrizeUI::RefreshUseKey(const RewardedOfferLevel* level) {
    // No level counts as no key: the button is hidden and its icon stays as it was.
    const bool canUseKey = level && level->canUseKey;
    SetActive(useKeyButton, canUseKey);
    if (canUseKey && view_ButtonKeyIcon) view_ButtonKeyIcon->SetSprite(CurrencyManager::GetIconByType(level->keyType));
}

void RewardedPrizeUI::ShowView(bool shown, bool secondPart) {
    // The keys are brought up to date before the view appears. On hiding they are left alone, and
    // `secondPart` is ignored.
    if (shown) {
        SetActive(keysSecondPart, secondPart);
        RefreshKeys();
    }
    if (rewardedView) rewardedView->SetShown(shown);
}

void RewardedPrizeUI::ShowLimit(bool limited) {
    // The two areas exclude each other: the limit replaces the buttons while the daily videos are
    // used up.
    SetActive(buttonArea, !limited);
    SetActive(limitArea, limited);
}

// The caller passes the limit less the videos watched, so 2 of 5 watched shows 3.
void RewardedPrizeUI::SetWatchCount(int remaining) {
    if (rewardedWatchCountText) rewardedWatchCountText->SetText(fmt::format("{}", remaining));
}

void RewardedPrizeUI::SetLimitTimer(double seconds) {
    if (rewardedLimitTimerText) rewardedLimitTimerText->SetText(TimeFormatter::FormatRWTime(seconds));
}

}  // namespace zarv
