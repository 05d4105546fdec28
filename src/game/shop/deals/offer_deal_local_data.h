#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/app/bridges/tracked_readings.h"
#include "game/progression/conditions/condition_configs.h"
#include "game/shop/deals/offer_deal_configs.h"

namespace zarv {

class OfferManager;
class IOfferDealManager;
class OfferDealButton;
class OfferDealPanelBase;
class OfferDealDataHandler;
class OfferDealLogicHandler;

/// One running deal's state, shared by the deal and its button, panel and two handlers.
struct OfferDealLocalData {
    /// Raised by the HUD button; the panel shows itself.
    Event<> OnButtonClicked;
    /// Raised by the panel's purchase buttons; the deal buys.
    Event<> OnPurchaseButtonClicked;

    Conditions::EventCondition* _activeEventCondition = nullptr;
    std::shared_ptr<OfferDealConfigsBase> configs;
    SelectableType selectableType{};
    Ref<OfferManager> offerManager;
    Ref<IOfferDealManager> OfferDealManager;
    Ref<ILiveEventStatus> runtimeEventSystem;

    OfferDealState state{};
    int purchasedCount = 0;
    float countdown = 0;
    std::optional<std::string> offlineString;
    /// Once its own countdown has ended, a deal object neither saves nor loads: a newer one may hold the record.
    bool isFinished = false;

    Ref<OfferDealButton> button;
    Ref<OfferDealPanelBase> panel;
    Ref<OfferDealDataHandler> dataHandler;
    Ref<OfferDealLogicHandler> logicHandler;

    void Describe(Fields& fields);

    /// Hands itself to the button, the panel and the two handlers, in that order.
    void Initialise(const std::shared_ptr<OfferDealLocalData>& self);

    /// Whether the live event that runs has an event condition of this deal, and it is met.
    bool HasEventCondition();
    /// What the deal pays now: the event's grants while its event runs, else the config's, with amounts resolved.
    std::vector<OfferDealGrant> DirectGrants();
    std::vector<zarv::PlusOneGrants> PlusOneGrants();
    std::vector<zarv::SelectableGrants> SelectableGrants();

    /// The grants of an Ad deal; -1 for other kinds.
    int TotalRewardsCount() const;
    /// An Ad deal's next grant, kept in `purchasedCount`; -1 for other kinds, where setting does nothing.
    int RewardIndex() const;
    void SetRewardIndex(int index);
};

/// Takes the local data of its deal.
class IOfferDealInitializable {
public:
    virtual void Initialise(std::shared_ptr<OfferDealLocalData> localData) = 0;

protected:
    virtual ~IOfferDealInitializable() = default;
};

}  // namespace zarv
