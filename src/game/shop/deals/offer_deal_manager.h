#pragma once

#include <memory>
#include <vector>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/persistence/repositories/r_data_offer_deal.h"
#include "game/shop/deals/offer_deal.h"
#include "game/shop/deals/offer_deal_configs.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class IOfferDealLoop;

/// What a deal and the loop ask of the deals' manager.
class IOfferDealManager {
public:
    virtual IOfferDealLoop* OfferDealLoop() const = 0;
    virtual Ref<OfferDeal> AddOfferDeal(const std::shared_ptr<OfferDealConfigsBase>& config) = 0;
    virtual void AddActiveOffer(OfferDealIdentifiers id) = 0;
    virtual void RemoveActiveOffer(OfferDeal& deal, OfferDealIdentifiers id) = 0;

protected:
    virtual ~IOfferDealManager() = default;
};

/// Builds one deal's object, places its button and panel and initialises it; the manager activates it.
class OfferDealUIManager : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("buttonsParent", buttonsParent)("panelParent", panelParent)("offerDealsParent", offerDealsParent);
    }

    OfferDeal& Create(const std::shared_ptr<OfferDealConfigsBase>& config, Ref<OfferManager> offerManager,
                      Ref<IOfferDealManager> dealManager, Ref<ILiveEventStatus> liveEvents);

private:
    Ref<Transform> buttonsParent;
    Ref<Transform> panelParent;
    Ref<Transform> offerDealsParent;
};

/// Owns the running deals: at start it applies remote configuration, restores the deals that ran at the last save,
/// opens those whose conditions are met and starts the loop; later it opens more as the player progresses.
class OfferDealManager : public RBehaviour, public IOfferDealManager {
public:
    void Describe(Fields& fields) override {
        fields("collection", collection)("uiManager", _offerDealUIManager)("loopControllerTemplate",
                                                                           loopControllerTemplate);
    }
    void Construct(RDataOfferDeal& dataOfferDeal, OfferManager& offerManager, RDataMainQuest& dataMainQuest);
    void OnEnable() override;
    void OnDisable() override;

    IOfferDealLoop* OfferDealLoop() const override { return offerDealLoop.Get(); }
    Ref<OfferDeal> AddOfferDeal(const std::shared_ptr<OfferDealConfigsBase>& config) override;
    void AddActiveOffer(OfferDealIdentifiers id) override;
    void RemoveActiveOffer(OfferDeal& deal, OfferDealIdentifiers id) override;

    void EvaluateOfferDealConditions();
    /// The loop's pause, and what is left of a running `CrazyZarvoffer`.
    float GetTimeUntilNextOffer() const;

    static OfferDealCollection* Collection();
    static RDataMainQuest* DataMainQuest();
    static bool HasAnySaleOfferDeal();
    static OfferDealDaySaleConfigs* GetCurrentSaleOfferDeal();
    static bool IsOfferAlreadyEvaluated(const OfferDealConfigsBase& config);
    /// Whether its saved state is other than `Inactive`.
    static bool IsOfferDealActive(const OfferDealConfigsBase& config);
    /// The deals opened in this scene and not yet closed, in the order they opened.
    static std::vector<Ref<OfferDeal>> ActiveOfferDeals();

    static std::shared_ptr<OfferDealData> GetOfferDealData(OfferDealIdentifiers id);
    static void SetOfferDealData(OfferDealIdentifiers id, std::shared_ptr<OfferDealData> data);
    static ActiveOfferDealsData GetActiveOfferDealsData();
    static void SetActiveOfferDealsData(const ActiveOfferDealsData& data);
    static std::shared_ptr<OfferDealLoopData> GetOfferDealLoopData();
    static void SetOfferDealLoopData(std::shared_ptr<OfferDealLoopData> data);

private:
    struct Shared {
        Ref<RDataOfferDeal> dataOfferDeal;
        Ref<RDataMainQuest> dataMainQuest;
        Asset<OfferDealCollection> collection;
        std::vector<Ref<OfferDeal>> activeOfferDeals;
        std::vector<std::shared_ptr<OfferDealConfigsBase>> evaluatedOfferDealConfigs;
    };

    void ApplyRemotes() const;
    void LoadActiveOfferDeals();
    void Open(const std::shared_ptr<OfferDealConfigsBase>& config);
    void OnQuestAdded(const std::shared_ptr<QuestDetails>& quest);
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);
    Task<> EvaluateAfterASecond();

    static inline Static<Shared> shared;

    Asset<OfferDealCollection> collection;
    Ref<OfferDealUIManager> _offerDealUIManager;
    Template loopControllerTemplate;
    Ref<OfferManager> offerManager;
    Ref<ILiveEventStatus> runtimeEventSystem;
    Ref<IOfferDealLoop> offerDealLoop;
};

}  // namespace zarv
