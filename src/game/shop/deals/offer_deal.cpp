/*
 * Runs a timed offer from its set-up through purchase or expiry to its closing. The deal, its
 * button and panel, a data handler and a logic handler all work on one shared OfferDealLocalData.
 * The deal reacts to clicks and pays, the data handler loads and saves the record and keeps the
 * manager's active list, and the logic handler counts down and closes. Initialise must run before
 * anything else, since it supplies the config and the shared data. Expiry and the last allowed
 * purchase both end in the logic handler's Close.
 */
#include "game/shop/deals/offer_deal.h"

#include "engine/core/date_time.h"
#include "engine/ui/rect_transform.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/offer_deal_events.h"
#include "game/shop/deals/offer_deal_loop.h"
#include "game/shop/deals/offer_deal_manager.h"
#include "game/shop/deals/offer_deal_panels.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/store/iap_shop_manager.h"

namespace zarv {

namespace {

constexpr float kButtonScale = 0.9f;
// Each tick of CountDown takes 1 off the countdown, so this wait and that step must change
// together.
constexpr double kCountdownStepSeconds = 1;
constexpr double kCloseDelaySeconds = 0.1;

/// What pays a deal's grants names itself so in the wallet's records.
void Pay(const std::vector<OfferDealGrant>& grants, RewardCollectedType shownAs, const std::string& source) {
    IAPShopManager::GrantUser(nullptr, &grants, 0);
    // The list shown is converted from the same grants that were just credited, so the message and
    // the wallet agree.
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(
        IAPShopManager::ConvertGrandDataToCurrencyAmountList(nullptr, &grants, 0), nullptr, shownAs, source);
}

// Null when the deal is of another kind or has no config yet, which is how callers tell the kinds
// apart. The config still belongs to the local data.
template <class T>
T* ConfigAs(const OfferDealLocalData& data) {
    return dynamic_cast<T*>(data.configs.get());
}

}  // namespace

// The order matters: the config gives the name, the handlers need the shared data before LoadData
// runs, and the button and panel come last so that they show the loaded values.
void OfferDeal::Initialise(std::shared_ptr<OfferDealConfigsBase> config, Ref<OfferManager> offerManager,
                           Ref<IOfferDealManager> dealManager, Ref<ILiveEventStatus> liveEvents) {
    localData->configs = std::move(config);
    localData->offerManager = offerManager;
    localData->OfferDealManager = dealManager;
    localData->runtimeEventSystem = liveEvents;
    // The button is named for the deal, so that each is found as itself among the others.
    const std::string name(EnumName(localData->configs->id));
    GetObject().SetName(name);
    if (localData->button) localData->button->GetObject().SetName(name + "Button");
    // The data is given its own shared pointer, the form in which the handlers take and keep it.
    localData->Initialise(localData);
    if (localData->dataHandler) localData->dataHandler->LoadData();
    if (localData->button) {
        localData->button->SetButtonIcon();
        localData->button->UpdateCountdownText();
    }
    if (localData->panel) localData->panel->InitialiseUI();
    // Paired with the Remove in OnDestroy, which must name the same owner and method.
    localData->OnPurchaseButtonClicked.Add(this, &OfferDeal::OnPurchaseButtonClicked);
}

void OfferDeal::OnDestroy() {
    localData->OnPurchaseButtonClicked.Remove(this, &OfferDeal::OnPurchaseButtonClicked);
}

void OfferDeal::Activate() {
    // Set before the data handler is called, because that call saves first and the record should
    // already say Active.
    localData->state = OfferDealState::Active;
    if (localData->dataHandler) localData->dataHandler->AddToActiveOffersList();
    if (localData->logicHandler) localData->logicHandler->StartCountdown();
}

// Leaves the state alone, so a deal closed by its last purchase stays Purchased; only an expired
// countdown turns it Inactive.
void OfferDeal::Inactivate() {
    if (localData->logicHandler) localData->logicHandler->Close();
}

void OfferDeal::SetUI(Transform& buttonParent, Transform& panelParent) {
    if (localData->button) {
        Transform& button = localData->button->GetTransform();
        button.SetParent(&buttonParent, KeepPose::Local);
        // KeepPose::Local carries the old local scale over to the new parent, so the scale wanted
        // there is set explicitly.
        button.SetLocalScale(Vec3(kButtonScale));
    }
    if (localData->panel) {
        Transform& panel = localData->panel->GetTransform();
        panel.SetParent(&panelParent, KeepPose::Local);
        // With anchors stretched to the parent, a size delta of 0 makes the panel fill it exactly.
        if (RectTransform* rect = panel.GetObject().Find<RectTransform>()) rect->SetSizeDelta(Vec2(0));
        panel.SetLocalScale(Vec3(1));
    }
}

// Null for a deal without a panel.
IQueuable* OfferDeal::Panel() const {
    return localData->panel.Get();
}

// The state and count are updated and saved before the grants are paid. The shop's event, the
// limit and the loop follow, so listeners find the grants already in the wallet call's past.
void OfferDeal::OnDirectOfferPurchaseComplete(std::vector<OfferDealGrant> grants) {
    if (localData->panel) localData->panel->HideView();
    localData->state = OfferDealState::Purchased;
    ++localData->purchasedCount;
    if (localData->dataHandler) localData->dataHandler->SaveData();
    Pay(grants, RewardCollectedType::None, "");
    EventManager::IAPShop::OnIAPShopCurrencyPurchasedWithMoney.Invoke();

    int limit = 0;
    if (const auto* direct = ConfigAs<OfferDealDirectConfigs>(*localData)) limit = direct->purchasableCount;
    if (const auto* plusOne = ConfigAs<OfferDealPlusOneConfigs>(*localData)) limit = plusOne->purchasableCount;
    if (const auto* selectable = ConfigAs<OfferDealSelectableConfigs>(*localData)) limit = selectable->purchasableCount;
    // With a limit of 3, the first two purchases leave the deal open and the third closes it. A
    // config of none of the three kinds keeps the limit at 0, so one purchase is enough.
    if (localData->purchasedCount >= limit) Inactivate();
    // Comes after Inactivate, so on the last purchase the loop hears first that the deal is
    // inactive and then that it was purchased.
    if (localData->OfferDealManager) {
        if (IOfferDealLoop* loop = localData->OfferDealManager->OfferDealLoop()) loop->Purchased(*this);
    }
}

// --- the kinds

void OfferDealAd::WatchAds() {
    if (!ConfigAs<OfferDealAdConfigs>(*localData) || !RAdManager::CheckIsRewardedAvailable()) return;
    // The reward is paid only from the callback, not when the video is opened.
    RAdManager::ShowRewarded(this, [this] { OnAdRewardComplete(); }, RewardedName::factorySkipOffer);
}

void OfferDealAd::OnAdRewardComplete() {
    const auto* config = ConfigAs<OfferDealAdConfigs>(*localData);
    const int index = localData->RewardIndex();
    // The index points at the next reward to give. With three grants, index 2 pays the third and
    // moves to 3, after which this check stops any further payment.
    if (!config || index < 0 || index >= static_cast<int>(config->grants.size())) return;
    const OfferDealGrant grant = config->grants[index];
    // Moved on and saved before the payment, so that the panel and the record already point past
    // the reward being given.
    localData->SetRewardIndex(index + 1);
    if (localData->panel) localData->panel->UpdateUI();
    if (localData->dataHandler) localData->dataHandler->SaveData();
    Pay({grant}, RewardCollectedType::OfferDeal, std::string(EnumName(config->id)));
}

// Sells nothing itself: it closes its panel and sends the player to the pearls in the shop.
void OfferDealDaySale::OnPurchaseButtonClicked() {
    if (!ConfigAs<OfferDealDaySaleConfigs>(*localData)) return;
    if (localData->panel) localData->panel->HideView();
    EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(CurrencyType::c_pearl);
}

void OfferDealDirect::OnPurchaseButtonClicked() {
    auto* config = ConfigAs<OfferDealDirectConfigs>(*localData);
    if (!config || !config->productData) return;
    // The grants are read when the purchase completes, not when the button is clicked.
    Run(RPurchase::BuyProduct(config->productData.Get(),
                              [this] { OnDirectOfferPurchaseComplete(localData->DirectGrants()); }));
}

void OfferDealPlusOne::OnPurchaseButtonClicked() {
    auto* config = ConfigAs<OfferDealPlusOneConfigs>(*localData);
    if (!config || !config->productData) return;
    Run(RPurchase::BuyProduct(config->productData.Get(), [this] {
        std::vector<OfferDealGrant> all;
        // The groups are joined into one list: groups of 2 and 1 grants are paid as 3 in a single
        // call.
        for (const PlusOneGrants& group : localData->PlusOneGrants())
            all.insert(all.end(), group.grants.begin(), group.grants.end());
        OnDirectOfferPurchaseComplete(std::move(all));
    }));
}

void OfferDealSelectable::OnPurchaseButtonClicked() {
    auto* config = ConfigAs<OfferDealSelectableConfigs>(*localData);
    if (!config) return;
    // The packs shown are the ones paid, live event or not.
    const std::vector<SelectableGrants> packs = localData->SelectableGrants();
    const SelectableGrants* pack = OfferDealExtensions::FindSelectableGrantByType(packs, localData->selectableType);
    // A pack without a product, or one whose product asset does not exist, starts no purchase.
    if (!pack || pack->productData.empty() || !Asset<RProductData>::Exists(pack->productData)) return;
    // Copied, because the purchase completes after this function and its packs are gone.
    std::vector<OfferDealGrant> grants = pack->grants;
    // The full pack pays the grants of every pack in the list, its own included. Clearing first
    // keeps its own from being counted twice.
    if (pack->type == SelectableType::All) {
        grants.clear();
        for (const SelectableGrants& each : packs) grants.insert(grants.end(), each.grants.begin(), each.grants.end());
    }
    Run(RPurchase::BuyProduct(Asset<RProductData>::Load(pack->productData).Get(),
                              [this, grants] { OnDirectOfferPurchaseComplete(grants); }));
}

// --- the data handler

void OfferDealDataHandler::Initialise(std::shared_ptr<OfferDealLocalData> data) {
    _localData = std::move(data);
    _countdownService = std::make_unique<CountdownService>();
}

void OfferDealDataHandler::OnPause(bool paused) {
    if (paused) {
        SaveData();
    } else {
        LoadData();
    }
}

// Losing focus counts as a pause and regaining it as a resume, so both routes save and load alike.
void OfferDealDataHandler::OnFocus(bool focused) {
    OnPause(!focused);
}

void OfferDealDataHandler::LoadData() {
    // A finished deal is not loaded again, so an older record cannot bring it back.
    if (!_localData || _localData->isFinished) return;
    OfferDealExtensions::Update(*_localData, *OfferDealManager::GetOfferDealData(_localData->configs->id));
    // The record is applied first; a date window then replaces the saved countdown, and the result
    // decides whether the time away is still to be taken off.
    StartCountdownIfNeeded(UpdateCountdownForSale());
}

void OfferDealDataHandler::SaveData() {
    if (!_localData || _localData->isFinished || !_localData->configs) return;
    // Stamps the moment of saving, from which the next load works out how long the player was
    // away.
    _localData->offlineString = DateTime::Now().ToString();
    OfferDealManager::SetOfferDealData(
        _localData->configs->id, std::make_shared<OfferDealData>(OfferDealExtensions::ToOfferDealData(*_localData)));
}

// Returns true only when the countdown was set from the deal's date condition. Without a date
// config, a matching condition or a readable date, it returns false and leaves the countdown
// untouched.
bool OfferDealDataHandler::UpdateCountdownForSale() {
    const auto* date = Conditions::ConditionHelper::FindConditionConfigOfType<Conditions::DateConditionConfig>(
        _localData->configs->conditionConfigs);
    if (!date) return false;
    const auto* condition = dynamic_cast<const Conditions::DateCondition*>(date->Condition.get());
    if (!condition) return false;
    const std::optional<DateTime> start = DateTime::TryParse(condition->DateTimeValue());
    if (!start) return false;
    // A start at 12:00 with a duration of 3600 leaves 900 seconds at 12:45. At 13:10 the result is
    // -600, which is held at 0.
    const double left = (start->AddSeconds(_localData->configs->duration) - DateTime::Now()).TotalSeconds();
    _localData->countdown = static_cast<float>(std::max(0.0, left));
    return true;
}

void OfferDealDataHandler::StartCountdownIfNeeded(bool countdownIsFromDate) {
    // A deal that is not running keeps its countdown as loaded.
    if (_localData->state == OfferDealState::Inactive) return;
    // A countdown that the date window set is already what is left; the time away is in it.
    if (!countdownIsFromDate)
        _countdownService->CalculateCountdown(_localData->offlineString, _localData->countdown, {});
    if (_localData->logicHandler) _localData->logicHandler->StartCountdown();
}

void OfferDealDataHandler::AddToActiveOffersList() {
    SaveData();
    if (_localData->OfferDealManager) _localData->OfferDealManager->AddActiveOffer(_localData->configs->id);
    if (_localData->configs->category == OfferDealCategories::DaySale)
        EventManager::OfferDeal::OnSaleOfferDealStarted.Invoke();
}

void OfferDealDataHandler::RemoveFromActiveOffersList() {
    SaveData();
    if (_localData->OfferDealManager && offerDeal) {
        _localData->OfferDealManager->RemoveActiveOffer(*offerDeal, _localData->configs->id);
        if (IOfferDealLoop* loop = _localData->OfferDealManager->OfferDealLoop())
            loop->OfferDealInactivated(*offerDeal);
    }
    // Raised even without a manager, so the end of a sale is announced whenever its handler
    // closes.
    if (_localData->configs->category == OfferDealCategories::DaySale)
        EventManager::OfferDeal::OnSaleOfferDealEnded.Invoke();
}

// --- the logic handler

void OfferDealLogicHandler::StartCountdown() {
    // The token is renewed on each start, so that a restart after loading replaces the running
    // count instead of adding a second one that would also take a second off.
    Run(CountDown(this, _countdownCts.Renew()));
}

Task<> OfferDealLogicHandler::CountDown(Ref<OfferDealLogicHandler> self, CancellationToken token) {
    while (self->_localData->countdown > 0) {
        // Subtracts before waiting, so a countdown of 3 shows 2 at once, then 1 and 0, and closes
        // after about 3.1 seconds. A fraction such as 0.4 goes straight to 0.
        self->_localData->countdown = std::max(0.0f, self->_localData->countdown - 1);
        if (self->_localData->button) self->_localData->button->UpdateUI();
        if (self->_localData->panel) self->_localData->panel->CountdownTicked();
        co_await Delay(kCountdownStepSeconds, Clock::Scaled, token);
    }
    co_await Delay(kCloseDelaySeconds, Clock::Scaled, token);
    self->CountdownComplete();
}

// The state changes before Close, whose save then records Inactive. isFinished is set only
// afterwards, because SaveData does nothing for a finished deal and the last record would not be
// written.
void OfferDealLogicHandler::CountdownComplete() {
    _localData->state = OfferDealState::Inactive;
    Close();
    _localData->isFinished = true;
}

void OfferDealLogicHandler::Close() {
    if (_localData->panel) _localData->panel->HideView();
    if (_localData->button) {
        _localData->button->GetObject().SetActive(false);
        // Takes the hidden button out of the shared parent and keeps it under this handler, still
        // part of the deal.
        _localData->button->GetTransform().SetParent(&GetTransform(), KeepPose::Local);
    }
    // Comes last, so the manager and the loop hear of the closing once the panel and button are
    // out of the way.
    if (_localData->dataHandler) _localData->dataHandler->RemoveFromActiveOffersList();
}

}  // namespace zarv
