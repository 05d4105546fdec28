/*
 * Shows a prize that has just been paid and sells more beside it. The reward event opens the view,
 * with money buttons for a pearl prize and pearl-priced packs for any other currency. Buying a
 * pack pays it out, charges the pearls and hands over Collect as a callback. Collect plays the
 * flying icons, sends the prize system back to its countdown and hides the view.
 */
#include "game/rewards/prize/rewarded_want_more.h"

#include <cmath>

#include "engine/scene/object.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

// Upper bound on the icons flown for one prize, however large its amount.
constexpr int kMostIcons = 10;

}  // namespace

void RewardedWantMoreButton::Init(CurrencyType type, double pearlPrice, OfferName pack, OfferManager& offers,
                                  RewardedWantMore& owner) {
    currencyType = type;
    pearlAmount = pearlPrice;
    offerName = pack;
    offerManager = &offers;
    wantMore = &owner;
    // The values above must be set first, as the reload looks the pack up by name. When it is
    // found, its own currency replaces the one passed in.
    ReloadButton();
}

void RewardedWantMoreButton::ReloadButton() {
    const Offer* offer = offerManager ? offerManager->GetOffer(offerName) : nullptr;
    if (!offer) return;
    currencyAmount = offer->amount;
    currencyType = offer->currencyType;
    if (currencyIcon) currencyIcon->SetSprite(CurrencyManager::GetIconByType(currencyType));
    if (title) title->SetText(offer->title);
    if (pearlCurrencyText) pearlCurrencyText->SetText(fmt::format("{}", std::int64_t(pearlAmount)));
    if (currencyText) currencyText->SetText(ToCurrencyFormat(currencyAmount, 2, 1000));
}

void RewardedWantMoreButton::OnPurchased() {
    if (EconomyManager::HasEnoughCurrency(CurrencyType::c_pearl, pearlAmount)) {
        // One source name marks both bookings, and the save event follows the two, so that the
        // pack and its price are stored together.
        const std::string source = EnumName(offerName);
        EconomyManager::IncreaseCurrency(currencyType, currencyAmount, source);
        EconomyManager::DecreaseCurrency(CurrencyType::c_pearl, pearlAmount, source);
        EventManager::Game::OnSaveGameForAndroid.Invoke();
        // Collect is passed along with the event for its receiver to run, so this method does not
        // close the view itself.
        Action collect;
        if (wantMore) collect = WhileAlive(wantMore.Get(), [owner = wantMore] { owner->Collect(); });
        EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{currencyType, currencyAmount}}, std::move(collect),
                                                       RewardCollectedType::None, "");
    } else {
        // Too few pearls leave the wallet untouched and lead to the offer to buy some with money.
        EventManager::IAPShop::OnIAPShopTopUpPurchaseWithMoney.Invoke();
    }
    ReloadButton();
}

void RewardedWantMore::Describe(Fields& fields) {
    fields("rewardedOfferLevel", rewardedOfferLevel)("view", view)("iapButtons", iapButtons);
    fields("rewardedWantMoreButtons", rewardedWantMoreButtons)("iapButtonsParent", iapButtonsParent);
    fields("currencyButtonsParent", currencyButtonsParent)("currencyText", currencyText)("currencyImage",
                                                                                         currencyImage);
}

void RewardedWantMore::Construct(OfferManager& offers, RewardedPrizeSystem& prizeSystem,
                                 CollectionUpdater& collectionUpdater) {
    offerManager = &offers;
    rewardedPrizeSystem = &prizeSystem;
    collection = &collectionUpdater;
    for (const Ref<UIShopItemElementCurrencyWithMoney>& button : iapButtons) {
        if (!button) continue;
        // The offer manager is set before the button builds its interface.
        button->SetOfferManager(&offers);
        button->InitialiseUI();
    }
    EventManager::IAPShop::OnRewardCollect.Add(this, &RewardedWantMore::OnRewardCollect);
}

void RewardedWantMore::OnRewardCollect(double amount, CurrencyType type, OfferName name) {
    // Arms Collect again, which works once for each prize.
    _isClicked = false;
    _rewardAmount = amount;
    _currencyType = type;
    _offerName = name;
    if (currencyImage) currencyImage->SetSprite(CurrencyManager::GetIconByType(type));
    if (currencyText) currencyText->SetText(ToCurrencyFormat(amount, 2, 1000));
    if (view) view->Show();

    // Pearls are not sold for pearls, so a pearl prize shows the money buttons and stops before
    // the packs.
    const bool pearls = type == CurrencyType::c_pearl;
    if (currencyButtonsParent) currencyButtonsParent->SetActive(!pearls);
    if (iapButtonsParent) iapButtonsParent->SetActive(pearls);
    if (pearls) {
        for (const Ref<UIShopItemElementCurrencyWithMoney>& button : iapButtons) {
            if (button) button->UpdateUI();
        }
        return;
    }
    // Only the packs that the offer's level lists are shown; an offer without a level shows none, and still pays.
    const RewardedOfferLevel* level = rewardedOfferLevel ? rewardedOfferLevel->Find(name) : nullptr;
    // Buttons and packs pair up by index: with 3 buttons and 2 packs, buttons 0 and 1 are filled
    // and 2 is hidden. Packs beyond the last button are not shown.
    const std::size_t packs = level ? level->wantMoreConfigs.size() : 0;
    for (std::size_t i = 0; i < rewardedWantMoreButtons.size(); ++i) {
        RewardedWantMoreButton* button = rewardedWantMoreButtons[i].Get();
        if (!button) continue;
        button->GetObject().SetActive(i < packs);
        if (i < packs) {
            const WantMoreConfigs& pack = level->wantMoreConfigs[i];
            button->Init(type, pack.pearlCount, pack.wantMoreOffer, *offerManager, *this);
        }
    }
    // Overrides the earlier choice when there are no packs, so that no empty area remains.
    if (currencyButtonsParent) currencyButtonsParent->SetActive(packs > 0);
}

int RewardedWantMore::FlyingIconCount(double amount) {
    if (amount <= 0) return 0;
    // Part of a unit still earns an icon: 0.4 gives 1, 7.2 gives 8, and 500 is held at 10.
    return amount <= kMostIcons ? int(std::ceil(amount)) : kMostIcons;
}

void RewardedWantMore::Collect() {
    // The prize system paid and saved the prize when it granted it: collecting only shows it come home.
    if (_isClicked) return;
    // Set before anything else happens, since both a click and a pack's callback may lead here for
    // the same prize.
    _isClicked = true;
    if (collection) {
        // The icons stand for the won prize alone; a bought pack does not add to them.
        for (int i = FlyingIconCount(_rewardAmount); i > 0; --i)
            collection->CollectWithAnimation(PlayerController::GetPlayerPosition(), true, _currencyType);
    }
    // Entering Countdown refills the timer and closes the button and selection view. If the prize
    // is already counting down, the state does not change and the timer runs on.
    if (rewardedPrizeSystem) rewardedPrizeSystem->ChangeState(OfferState::Countdown);
    if (view) view->Hide();
}

}  // namespace zarv
