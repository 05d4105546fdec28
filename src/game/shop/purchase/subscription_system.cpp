/*
 * Runs the VIP membership and the two views that present it. Construct starts a task that restores
 * the saved membership, waits for the purchase service, ends a membership the store does not
 * confirm and works out the pearl prize; the daily check waits until that task sets initialized. A
 * purchase goes from the length chosen in the view through SelectSubscribeType to
 * SubscriptionCompleted, which marks the player as subscribed, pays the pearls and hands
 * CheckDailyReward to the HUD as the follow-up. The saved reward date and claimed flag then hold
 * the daily goods to one payment per calendar day.
 */
#include "game/shop/purchase/subscription_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/scene/object.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/state/game_state_broker.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/framework/extensions/string_extensions.h"
#include "game/persistence/repositories/r_data_subscription.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/subscription_panels.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr double kPollSeconds = 0.25;
constexpr double kDailyCheckDelaySeconds = 1;
constexpr std::string_view kPrizeSource = "Subscription_Prize";
constexpr std::string_view kDailySource = "Subscription_Daily_Prize";

bool InterstitialsEnabled() {
    return PublisherServices::Config().GetBool("plarvok_interstitial_enabled", true);
}

// Weekly leaves the switch and shares the last return with a value outside the enum, so a name
// always comes back.
IAPNames NameOf(SubscriptionType type) {
    switch (type) {
        case SubscriptionType::Monthly: return IAPNames::monthly;
        case SubscriptionType::Annually: return IAPNames::annually;
        case SubscriptionType::Weekly: break;
    }
    return IAPNames::weekly;
}

}  // namespace

// The remote amount must be in place before StartComputations runs, because the prize is computed
// from it. Both flags are static and may still hold values from an earlier instance, so they are
// reset before anything can read them.
void SubscriptionSystem::Construct(RDataSubscription& data, IGameStateBroker& broker) {
    if (const auto remote = RemoteManager::GetSubscriptionRemote<SubscriptionRemote>()) {
        dailyPearlCount = remote->dailyBonusAmount.currencyValue;
    }
    *isSubscribed = false;
    *initialized = false;
    dataSubscription = data;
    gameStateBroker = broker;
    broker.Subscribe(this, [this](GameState state) { OnGameStateChanged(state); });
    Run(StartComputations());
}

// Empty entries in the list are skipped and the first match wins. The result is null when no
// product carries the type's name, so callers have to test it.
RProductData* SubscriptionSystem::ProductOf(SubscriptionType type) const {
    const auto found = std::ranges::find_if(productDatas, [type](const Asset<RProductData>& product) {
        return product && product->iapName == NameOf(type);
    });
    return found == productDatas.end() ? nullptr : found->Get();
}

// Sets up the membership in two stages: the saved date, type and product at once, then the active
// flag and the prize after the purchase service is ready. Until the end, IsSubscribed can still be
// false for a paying member, which is why readers wait for initialized.
Task<> SubscriptionSystem::StartComputations() {
    const std::optional<DateTime> firstLogin = DateTime::TryParse(dataSubscription->GetFirstLoginDate());
    if (firstLogin) {
        dateTime = *firstLogin;
    } else {
        // A missing or unreadable date makes this moment the first start. It is saved at once, so
        // that later starts count their days from the same point.
        dateTime = DateTime::Now();
        dataSubscription->SetFirstTime(dateTime.ToString());
    }
    subscriptionType = dataSubscription->GetSubscriptionType();
    myProductData = ProductOf(subscriptionType);

    while (!RPurchase::IsInitialized()) co_await Delay(kPollSeconds, Clock::Real);
    *isSubscribed = dataSubscription->GetSubscriptionActive();
    // The store is the judge of a membership: one it has stopped holding, lapsed or cancelled, pays no more. A store
    // that never answered says nothing either way, so the saved flag stands.
    const PurchaseController* controller = RPurchase::Controller();
    const bool storeAnswered =
        controller && controller->ProductService() && controller->ProductService()->IsInitialized();
    // purchasedBefore is read here, after the wait, and not when the product was looked up. A
    // saved type without a product counts as not held too. The saved flag is cleared along with
    // the live one, so the next start begins without the membership.
    if (*isSubscribed && storeAnswered && (!myProductData || !myProductData->purchasedBefore)) {
        *isSubscribed = false;
        dataSubscription->SetSubscription_Active(false);
    }

    // Part of a day counts as a whole one: 2.3 days since the first start give day 3. The absolute
    // value keeps the day from going negative when the clock now stands before the saved date.
    const double days = std::ceil(std::abs(float((DateTime::Now() - dateTime).TotalDays())));
    currentDay = int(days);
    // With 50 pearls a day and a maxDay of 10 the prize stays between 50 and 500: day 3 pays 150,
    // day 12 pays 500, and day 0 still pays 50. Taking the min and max keeps the bounds in order
    // for a negative daily amount as well, as std::clamp requires low not to exceed high.
    const double low = std::min(dailyPearlCount, dailyPearlCount * maxDay);
    const double high = std::max(dailyPearlCount, dailyPearlCount * maxDay);
    pearlCount = std::clamp(dailyPearlCount * currentDay, low, high);
    *initialized = true;
}

void SubscriptionSystem::OnGameStateChanged(GameState state) {
    // Just the step from waiting to running counts, so a return to Running from another state
    // starts nothing. The flag is not cleared again, which leaves one check for the life of this
    // object.
    if (state != GameState::Running || gameStateBroker->PreviousGameState() != GameState::WaitingToStart ||
        checkingDailyReward) {
        return;
    }
    checkingDailyReward = true;
    Run(CheckDailyRewardSoon());
}

// The game can start before the store has answered. Without this wait CheckDailyReward would find
// isSubscribed still false and return without paying a member.
Task<> SubscriptionSystem::CheckDailyRewardSoon() {
    while (!*initialized) co_await Delay(kPollSeconds, Clock::Scaled);
    co_await Delay(kDailyCheckDelaySeconds, Clock::Scaled);
    CheckDailyReward();
}

// Pays when no date was ever saved, when the saved reward is still unclaimed, or when a later
// calendar day has begun. It may be called repeatedly: after a payment the date and flag written
// by GiveDailyPrize turn further calls on that day away.
void SubscriptionSystem::CheckDailyReward() {
    if (!*isSubscribed) return;
    const std::string saved = dataSubscription->GetDailyRewardDate();
    if (saved.empty()) {
        GiveDailyPrize();
        return;
    }
    const DateTime now = DateTime::Now();
    // An unreadable date is taken as now, which matches today and so pays nothing once claimed.
    // Calendar dates are compared, not 24 hours: a reward claimed at 23:50 is due again at 00:10.
    // The test now > claimed holds payment back if the clock has been turned to an earlier day.
    const DateTime claimed = DateTime::TryParse(saved).value_or(now);
    if (!dataSubscription->GetDailyRewardClaimed()) {
        GiveDailyPrize();
    } else if (claimed.Date() != now.Date() && now > claimed) {
        dataSubscription->SetDailyRewardClaimed(false);
        GiveDailyPrize();
    }
}

// Pays the grants of the subscribed product into the wallet and collects the same amounts for the
// HUD, so that the display lists what was really paid.
void SubscriptionSystem::GiveDailyPrize() {
    std::vector<CurrencyAmount> given;
    if (myProductData && myProductData->grantData) {
        // While rewarded videos are switched off, the fishbone, blue shell and bottle keys are
        // left out of the payment; the other grants are still paid.
        const bool rewarded = RemoteManager::GetRewardedActive();
        for (const RPurchaseGrant& grant : myProductData->grantData->grants) {
            const bool videoKey = grant.currencyType == CurrencyType::key_fishbone ||
                                  grant.currencyType == CurrencyType::key_shell_blue ||
                                  grant.currencyType == CurrencyType::key_bottle;
            if (!rewarded && videoKey) continue;
            EconomyManager::IncreaseCurrency(grant.currencyType, grant.currencyAmount, std::string(kDailySource));
            given.push_back({grant.currencyType, grant.currencyAmount});
        }
    }
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(given, nullptr, RewardCollectedType::None, "");
    // CheckDailyReward reads these two together, so they must be written together, after the
    // payment.
    dataSubscription->SetDailyRewardDate(DateTime::Now().ToString());
    dataSubscription->SetDailyRewardClaimed(true);
}

void SubscriptionSystem::SelectSubscribeType(SubscriptionType type) {
    subscriptionType = type;
    if (RProductData* product = ProductOf(type)) myProductData = product;
    Run(RPurchase::BuyProduct(myProductData, WhileAlive(this, [this] { SubscriptionCompleted(); })));
}

// isSubscribed has to be set before GivePrize, since the follow-up passed on there is
// CheckDailyReward, which returns at once for a player who is not subscribed.
void SubscriptionSystem::SubscriptionCompleted() {
    *isSubscribed = true;
    EventManager::IAPShop::OnSubscribe.Invoke(true);
    GivePrize();
    EventManager::HUD::OnSubscribeViewClosed.Invoke();
    dataSubscription->SetSubscription_Active(true);
    dataSubscription->SetSubscriptionType(subscriptionType);
    EventManager::HUD::OnUpgradeButtonViewOpened.Invoke();
}

// The wallet is credited here without waiting for the HUD. The HUD gets CheckDailyReward as a
// callback, so the first day's goods can follow the pearls, and WhileAlive ties that callback to
// the life of this object.
void SubscriptionSystem::GivePrize() {
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{CurrencyType::c_pearl, pearlCount}},
                                                   WhileAlive(this, [this] { CheckDailyReward(); }),
                                                   RewardCollectedType::None, "");
    EconomyManager::IncreaseCurrency(CurrencyType::c_pearl, pearlCount, std::string(kPrizeSource));
}

// --- the screen

void SubscriptionView::Construct(SubscriptionSystem& system) {
    subscriptionSystem = system;
    for (const Ref<SubscribeButton>& button : subscribeButtons) {
        if (!button) continue;
        button->Init(*this, rProductContainer);
        button->ReloadButton(button->Type() == subscriptionType);
    }
    if (pearlText) pearlText->SetText(ToCurrencyFormat(system.PearlCount(), 0, 1000));
    if (dayText) dayText->SetText(Format("*{0} DAYS FROM START", system.CurrentDay()));
    interEnabled = InterstitialsEnabled();
    rewardedEnabled = RemoteManager::GetRewardedActive();
    if (noAdsArea) noAdsArea->SetActive(interEnabled);
    if (keysArea) keysArea->SetActive(rewardedEnabled);
    if (rProductContainer) {
        weeklyData = rProductContainer->GetProductData(IAPNames::weekly);
        monthlyData = rProductContainer->GetProductData(IAPNames::monthly);
        annualData = rProductContainer->GetProductData(IAPNames::annually);
    }
    // OnEnable does nothing before this flag is set, so a call that came too early is made up for
    // by calling it here.
    injected = true;
    OnEnable();
}

// The pearl amount is written again on each enabling, because PearlCount returns its initial value
// until StartComputations has finished.
void SubscriptionView::OnEnable() {
    if (!injected) return;
    if (explanationText) explanationText->SetText(Explanation());
    ReloadButtons();
    if (pearlText && subscriptionSystem)
        pearlText->SetText(ToCurrencyFormat(subscriptionSystem->PearlCount(), 0, 1000));
}

// Builds one sentence per length and leaves out the benefits that are switched off; a missing
// product leaves its price blank. The 3 keys and 50 pearls are fixed text, repeated as numbers in
// SubscriptionIapView::OnCreate, so a change to the daily grants has to be carried to both places.
std::string SubscriptionView::Explanation() const {
    auto sentence = [this](std::string_view opening, const RProductData* product) {
        std::string text(opening);
        text += product ? product->GetPrice() : "";
        text += ". ";
        if (interEnabled) text += "REMOVES INTERSTITIAL ADS, ";
        if (rewardedEnabled) text += "GIVES 3 KEYS OF EACH TYPE AND ";
        return text + "50 PEARL EVERYDAY. ";
    };
    std::string text = sentence("WEEKLY VIP MEMBERSHIP OFFERS A WEEKLY SUBSCRIPTION FOR ", weeklyData) +
                       sentence("MONTHLY VIP MEMBERSHIP OFFERS A MONTHLY SUBSCRIPTION FOR ", monthlyData) +
                       sentence("ANNUAL VIP MEMBERSHIP OFFERS A ANNUAL SUBSCRIPTION FOR ", annualData);
    text +=
        "A membership renews by itself until you cancel it. Prices are set for customers in the United States; "
        "elsewhere they may differ and are converted to your local currency by your country of residence. Payment "
        "is charged to your store account when you confirm the purchase.";
    return ToUpperEn(text);
}

// Tapping a length changes just the choice and the look of the buttons; buying starts in
// OnClickSubscribeButton, which passes this choice on.
void SubscriptionView::SelectButton(SubscriptionType type) {
    subscriptionType = type;
    ReloadButtons();
    RAnalytics::Economy::SubscriptionTapped(type);
}

void SubscriptionView::ReloadButtons() {
    for (const Ref<SubscribeButton>& button : subscribeButtons) {
        if (button) button->ReloadButton(button->Type() == subscriptionType);
    }
}

void SubscriptionView::OnClickSubscribeButton() {
    if (subscriptionSystem) subscriptionSystem->SelectSubscribeType(subscriptionType);
}

void SubscriptionIapView::OnCreate() {
    if (bonusText && subscriptionSystem) bonusText->SetText(Format(bonusTextFormat, subscriptionSystem->PearlCount()));
    if (dailyText) dailyText->SetText(Format(dailyTextFormat, 50));
    if (dailyKeysText) dailyKeysText->SetText(Format(dailyKeysTextFormat, 3));
}

}  // namespace zarv
