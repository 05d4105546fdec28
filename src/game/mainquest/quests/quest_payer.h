#pragma once

#include "game/app/widgets/collection_updater.h"
#include "game/vocabulary/quest_data.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class QuestExtraReward;

/// The templates of the rewards that travel to a site. One that is unset is credited without being seen.
struct QuestRewardObjects {
    Template statue;
    Template seismographDrone;
    Template chutuluStone;
    Template rizidStatue;

    void Describe(Fields& fields);

    /// The template that stands for a key or stone; null for any other currency.
    const Template* For(CurrencyType type) const;
};

/// Pays a giver's rewards, each exactly once. A reward is paid when its pop-up is collected, so the quest's saved
/// record says what is still owed, and the next start settles whatever a quit has left open.
class QuestPayer : public Tracked {
public:
    /// `extraReward` may be null.
    QuestPayer(Transform& giver, std::shared_ptr<QuestDetails> quest, QuestRewardObjects objects,
               Ref<QuestExtraReward> extraReward, Ref<CollectionUpdater> collectionUpdater);

    /// For the moment at which the quest is completed.
    void Present();
    /// For the start of a run in which the quest is completed already: a key or stone that the wallet lacks.
    void RestoreKey();
    /// Pays what an earlier run still owes, with no pop-up.
    void SettleDebt();

private:
    bool HasExtra() const;
    /// Its pop-up shows and pays nothing but the extra reward.
    bool PaysOnlyExtra() const;
    QuestDebt Debt() const;
    void SetDebt(QuestDebt debt);
    std::string Source() const { return EnumName(quest->name); }

    void PresentExtraThen(Action followUp);
    void PresentCurrencies();
    void PresentFarm();
    void PayCurrencies();
    void PayFarm();
    void GrantReward();
    void Launch(const Template& object) const;
    void FlyToHud(CurrencyType type, double amount) const;

    Ref<Transform> giver;
    std::shared_ptr<QuestDetails> quest;
    QuestRewardObjects objects;
    Ref<QuestExtraReward> extraReward;
    Ref<CollectionUpdater> collectionUpdater;
};

}  // namespace zarv
