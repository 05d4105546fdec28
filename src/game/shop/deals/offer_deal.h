#pragma once

#include <memory>

#include "engine/async/cancellation.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/deals/offer_deal_extensions.h"
#include "game/shop/deals/offer_deal_local_data.h"

namespace zarv {

/// One running deal: built by the deals' manager from its config's template, counted down once a second of game
/// time, closed when the countdown ends or when it has been bought as often as it may be. Closed, it stays hidden.
class OfferDeal : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("localData", *localData); }
    void OnDestroy() override;

    void Initialise(std::shared_ptr<OfferDealConfigsBase> config, Ref<OfferManager> offerManager,
                    Ref<IOfferDealManager> dealManager, Ref<ILiveEventStatus> liveEvents);
    void Activate();
    void Inactivate();
    /// The button joins the HUD's deal buttons and the panel the deal panels.
    void SetUI(Transform& buttonParent, Transform& panelParent);

    IQueuable* Panel() const;
    OfferDealConfigsBase& Config() const { return *localData->configs; }
    float Countdown() const { return localData->countdown; }
    const std::shared_ptr<OfferDealLocalData>& LocalData() const { return localData; }

protected:
    virtual void OnPurchaseButtonClicked() = 0;
    /// The store's answer to a paid deal: pays the grants, once.
    void OnDirectOfferPurchaseComplete(std::vector<OfferDealGrant> grants);

    std::shared_ptr<OfferDealLocalData> localData = std::make_shared<OfferDealLocalData>();
};

/// Each watched video pays the next grant of its list, and the list starts again after the last.
class OfferDealAd : public OfferDeal {
public:
    void WatchAds();
    void OnAdRewardComplete();

protected:
    void OnPurchaseButtonClicked() override { WatchAds(); }
};

/// Buys nothing itself: its button opens the shop at the pearls, where its bonus shows.
class OfferDealDaySale : public OfferDeal {
protected:
    void OnPurchaseButtonClicked() override;
};

class OfferDealDirect : public OfferDeal {
protected:
    void OnPurchaseButtonClicked() override;
};

/// Buy one, take one: a purchase pays both groups.
class OfferDealPlusOne : public OfferDeal {
protected:
    void OnPurchaseButtonClicked() override;
};

/// Three packs and all of them together, each a product of its own.
class OfferDealSelectable : public OfferDeal {
protected:
    void OnPurchaseButtonClicked() override;
};

/// Loads and saves the deal's record, and takes off the time spent away.
class OfferDealDataHandler : public RBehaviour, public IOfferDealInitializable {
public:
    void Describe(Fields& fields) override { fields("offerDeal", offerDeal); }
    void Initialise(std::shared_ptr<OfferDealLocalData> data) override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveData(); }
    void OnDestroy() override { SaveData(); }

    void LoadData();
    void SaveData();
    /// A deal with a date window counts down to the window's end; true when it did so.
    bool UpdateCountdownForSale();
    void StartCountdownIfNeeded(bool countdownIsFromDate);
    void AddToActiveOffersList();
    void RemoveFromActiveOffersList();

private:
    Ref<OfferDeal> offerDeal;
    std::shared_ptr<OfferDealLocalData> _localData;
    std::unique_ptr<ICountdownService> _countdownService;
};

/// Counts the deal down once a second of game time and closes it at the end.
class OfferDealLogicHandler : public RBehaviour, public IOfferDealInitializable {
public:
    void Initialise(std::shared_ptr<OfferDealLocalData> data) override { _localData = std::move(data); }
    void OnDisable() override { _countdownCts.Cancel(); }

    void StartCountdown();
    void CountdownComplete();
    /// Hides the deal and takes it off the running list. A countdown that still runs goes on: its end is what
    /// turns a bought deal `Inactive`, so that it can be offered again.
    void Close();

private:
    static Task<> CountDown(Ref<OfferDealLogicHandler> self, CancellationToken token);

    std::shared_ptr<OfferDealLocalData> _localData;
    CancellationSource _countdownCts;
};

}  // namespace zarv
