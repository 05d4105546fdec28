#pragma once

#include <memory>
#include <vector>

#include "engine/async/cancellation.h"
#include "game/framework/r_behaviour.h"
#include "game/shop/deals/offer_deal.h"
#include "game/shop/deals/offer_deal_extensions.h"

namespace zarv {

class OfferDealLoopController;
class OfferDealLoopDataHandler;
class OfferDealLoopLogicHandler;

/// What a deal tells the loop.
class IOfferDealLoop {
public:
    virtual void Purchased(OfferDeal& deal) = 0;
    virtual void OfferDealInactivated(OfferDeal& deal) = 0;

protected:
    virtual ~IOfferDealLoop() = default;
};

struct OfferDealLoopLocalData {
    Ref<IOfferDealManager> OfferDealManager;
    Asset<OfferDealCollection> collection;
    std::shared_ptr<OfferDealLoopData> record;  ///< The saved record; its purchases are changed in place.
    OfferDealLoopState state{};
    OfferDealIdentifiers currentOfferID{};
    float countdown = 0;
    std::optional<std::string> offlineString;
    Ref<OfferDealLoopDataHandler> dataHandler;
    Ref<OfferDealLoopLogicHandler> logicHandler;
    int _currentIndexInLoop = 0;

    void Describe(Fields& fields);

    const std::vector<OfferDealConfig>& OfferDealNames() const { return collection->offerDealsLoop.offerDealNames; }
    int OfferDealsLoopCount() const { return static_cast<int>(OfferDealNames().size()); }
    bool HasOfferDeal() const { return OfferDealsLoopCount() > 0; }
    bool AreAllConditionsMet() const;
    /// The saved deal while the order holds it, else the order's first.
    OfferDealIdentifiers CurrentOfferID() const;
    void SetCurrentOfferID(OfferDealIdentifiers id);
    /// The first place of the current deal; writing past the end wraps to the start.
    int CurrentIndexInLoop() const;
    void SetCurrentIndexInLoop(int index);
    std::vector<OfferDealLoopPurchaseData>& PurchaseDatas() const { return record->purchaseDatas; }
};

/// Offers the loop's deals one after another, with a pause between them; a bought one sits out a while.
class OfferDealLoopController : public RBehaviour, public IOfferDealLoop {
public:
    /// Seconds before the loop tries the next deal when the current one is not to be had.
    static constexpr float kFakeCountdownSeconds = 5;

    void Describe(Fields& fields) override { fields("localData", *localData); }
    void OnDestroy() override;

    void Initialise(Ref<IOfferDealManager> manager, Asset<OfferDealCollection> collection);
    void InitialStateCheck();
    void CheckCurrentOfferState();
    void ActivateNextOfferDeal();
    void ActivateOffer(const std::shared_ptr<OfferDealConfigsBase>& config);
    void Purchased(OfferDeal& deal) override;
    void OfferDealInactivated(OfferDeal& deal) override;
    bool IsExistInLoop(OfferDealIdentifiers id) const;
    bool DidPurchased(OfferDealIdentifiers id) const;
    void UpdatePurchaseData(OfferDealIdentifiers id);
    void StartOfferFakeCountdown();

    const std::shared_ptr<OfferDealLoopLocalData>& LocalData() const { return localData; }

private:
    /// Moves on and starts the pause, once for each deal that the loop opened.
    void AdvanceAfter(OfferDeal& deal);

    std::shared_ptr<OfferDealLoopLocalData> localData = std::make_shared<OfferDealLoopLocalData>();
    std::vector<const OfferDeal*> advancedFor;
};

class OfferDealLoopDataHandler : public RBehaviour {
public:
    void Initialise(std::shared_ptr<OfferDealLoopLocalData> data, Ref<OfferDealLoopController> controller);
    void OnPause(bool paused) override { HandleApplicationState(paused); }
    void OnFocus(bool focused) override { HandleApplicationState(!focused); }
    void OnQuit() override { SaveData(); }
    void OnDestroy() override { SaveData(); }

    void LoadData();
    void UpdateLocalData(const std::shared_ptr<OfferDealLoopData>& saved);
    void CheckAndUpdatePurchaseStatus();
    void InitialCheck();
    void SaveData();
    /// True saves; false loads again and, as at start, takes the time away off a running pause.
    void HandleApplicationState(bool leaving);

private:
    void ReleaseDealsClosedByAQuit();

    Ref<OfferDealLoopController> loopController;
    std::shared_ptr<OfferDealLoopLocalData> _localData;
    bool _initialCheck = false;
};

class OfferDealLoopLogicHandler : public RBehaviour {
public:
    void Initialise(std::shared_ptr<OfferDealLoopLocalData> data, Ref<OfferDealLoopController> controller);
    void OnDisable() override { StopCountdown(); }

    void StartCountdown(float seconds);
    void StopCountdown();
    void ResetCountdown();
    void CountdownComplete();
    void CalculateOffline();
    bool IsCounting() const { return isCounting; }

private:
    static Task<> CountDown(Ref<OfferDealLoopLogicHandler> self, CancellationToken token);

    bool isCounting = false;

    Ref<OfferDealLoopController> loopController;
    std::shared_ptr<OfferDealLoopLocalData> _localData;
    std::unique_ptr<ICountdownService> _countdownService;
    CancellationSource _countdownCts;
};

}  // namespace zarv
