/*
 * Pays out a completed quest, using the debt in its saved record to keep a reward from being lost
 * or paid twice. Present picks the route by reward type and quest name: an object sent into the
 * world, a pop-up for the extra reward, or a pop-up for the currencies. The pop-up routes note the
 * debt before they open and clear it on collection. On a later start, SettleDebt pays what is
 * still noted, and RestoreKey covers a key or stone, for which no debt of its own is kept.
 */
#include "game/mainquest/quests/quest_payer.h"

#include <cmath>

#include "game/app/events/base_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/quests/quest_reward_object.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr double kMostPieces = 10;

// Both ends count. The test relies on the order of the enum, so a currency inserted between two
// ends joins that range.
bool IsBetween(CurrencyType type, CurrencyType first, CurrencyType last) {
    return first <= type && type <= last;
}

bool IsStatueKey(CurrencyType type) {
    return IsBetween(type, CurrencyType::mq_key_blue, CurrencyType::mq_key_yellow);
}

bool IsSeismometer(QuestNameLibrary name) {
    using enum QuestNameLibrary;
    return name == Seismometer_1 || name == Seismometer_2 || name == Seismometer_3;
}

/// One for each unit up to ten; beyond that ten, and one more for what ten does not divide.
int PiecesOf(double amount) {
    // An amount of 7.2 gives 8 pieces, and zero gives none.
    if (amount <= kMostPieces) return static_cast<int>(std::ceil(amount));
    // An amount of 40 gives 10 pieces, and 45 gives 11.
    return static_cast<int>(kMostPieces) + (std::fmod(amount, kMostPieces) != 0 ? 1 : 0);
}

}  // namespace

void QuestRewardObjects::Describe(Fields& fields) {
    fields("statue", statue)("seismographDrone", seismographDrone);
    fields("chutuluStone", chutuluStone)("rizidStatue", rizidStatue);
}

// The pointer leads into this object and must not outlive it. Non-null tells the kind of currency,
// not that the template is set, which Launch checks for itself.
const Template* QuestRewardObjects::For(CurrencyType type) const {
    if (IsStatueKey(type)) return &statue;
    if (IsBetween(type, CurrencyType::mq_ch_stone_purple, CurrencyType::mq_ch_stone_red)) return &chutuluStone;
    if (IsBetween(type, CurrencyType::mq_gt_key_blue, CurrencyType::mq_gt_key_yellow)) return &rizidStatue;
    return nullptr;
}

QuestPayer::QuestPayer(Transform& giver, std::shared_ptr<QuestDetails> quest, QuestRewardObjects objects,
                       Ref<QuestExtraReward> extraReward, Ref<CollectionUpdater> collectionUpdater)
    : giver(giver),
      quest(std::move(quest)),
      objects(std::move(objects)),
      extraReward(extraReward),
      collectionUpdater(collectionUpdater) {}

void QuestPayer::Present() {
    // This test has to come first: PaysOnlyExtra is also true for keys and stones once there is an
    // extra reward, and its branch would never grant them.
    if (objects.For(quest->reward.type)) {
        if (!HasExtra()) return GrantReward();
        // The pop-up pays the extra, and names the reward that the world brings after it, so that it is not missed.
        extraReward->ShowBesideNext({quest->reward.type, quest->reward.amount});
        PresentExtraThen([this] { GrantReward(); });
    } else if (PaysOnlyExtra()) {
        // The empty follow-up means that nothing more is paid once the extra has been collected.
        PresentExtraThen({});
    } else if (IsSeismometer(quest->name)) {
        Launch(objects.seismographDrone);
    } else {
        PresentCurrencies();
    }
}

void QuestPayer::RestoreKey() {
    const QuestReward& reward = quest->reward;
    // The wallet check makes this repeatable: once the key is held, later starts change nothing.
    if (!objects.For(reward.type) || EconomyManager::HasCurrency(reward.type)) return;
    EconomyManager::IncreaseCurrency(reward.type, reward.amount, Source());
    if (IsStatueKey(reward.type)) EventManager::Quest::OnDivoziReceivedStatue.Invoke(nullptr);
    EventManager::Base::CheckMainQuestForCompletion.Invoke();
}

void QuestPayer::SettleDebt() {
    // For a key or stone this settles the extra alone; the object itself is left to RestoreKey.
    if (Debt() == QuestDebt::Reward && PaysOnlyExtra()) {
        SetDebt(QuestDebt::None);
        extraReward->Pay(Source());
    } else if (Debt() == QuestDebt::Reward) {
        PayCurrencies();
    }
    // Reads the debt afresh instead of using an else, because PayCurrencies may just have turned a
    // reward debt into a farm debt.
    if (Debt() == QuestDebt::Farm) PayFarm();
}

bool QuestPayer::HasExtra() const {
    return extraReward && extraReward->ExtraReward().amount > 0;
}

bool QuestPayer::PaysOnlyExtra() const {
    // Unlike HasExtra this ignores the amount. True implies that the extra reward is set, which
    // SettleDebt and PresentExtraThen rely on when they use it.
    return extraReward && (objects.For(quest->reward.type) || quest->name == QuestNameLibrary::Seismograph);
}

QuestDebt QuestPayer::Debt() const {
    return QuestManager::GetQuestDetails(Source())->questDetailData->debt;
}

void QuestPayer::SetDebt(QuestDebt debt) {
    QuestManager::GetQuestDetails(Source())->questDetailData->debt = debt;
}

void QuestPayer::PresentExtraThen(Action followUp) {
    // Noted before the pop-up opens, so a quit while it is open leaves a debt for the next start
    // to settle.
    SetDebt(QuestDebt::Reward);
    extraReward->OnGiveExtraReward.Invoke(quest, WhileAlive(this, [this, followUp] {
                                              SetDebt(QuestDebt::None);
                                              if (followUp) followUp();
                                          }));
}

void QuestPayer::PresentCurrencies() {
    std::vector<CurrencyAmount> listed{{quest->reward.type, quest->reward.amount}};
    if (HasExtra()) listed.push_back({extraReward->ExtraReward().type, extraReward->ExtraReward().amount});
    const auto onCollected = WhileAlive(this, [this] {
        // The first collection clears or changes the debt, so a repeated call stops here and pays
        // nothing.
        if (Debt() != QuestDebt::Reward) return;
        PayCurrencies();
        // The farm level gets a pop-up of its own, opened after the currencies have been paid.
        if (Debt() == QuestDebt::Farm) PresentFarm();
    });
    // The pop-up refuses such a list, so nothing is ever owed for it.
    if (quest->reward.type != CurrencyType::nocurrency) SetDebt(QuestDebt::Reward);
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(listed, onCollected, RewardCollectedType::Quest, Source());
}

void QuestPayer::PresentFarm() {
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{CurrencyType::mq_farmLevel, 1}},
                                                   WhileAlive(this, [this] { PayFarm(); }), RewardCollectedType::Quest,
                                                   Source());
}

void QuestPayer::PayCurrencies() {
    const bool raisesFarm = quest->name == QuestNameLibrary::GillHunt;
    const CurrencyType type = quest->reward.type;
    // A GillHunt reward of 12.7 is credited as 12; other quests keep the fraction.
    const double amount = raisesFarm ? std::trunc(quest->reward.amount) : quest->reward.amount;
    // The debt moves on before anything is credited, so a second call cannot find the same reward
    // still owed. For GillHunt the farm level stays owed until PayFarm.
    SetDebt(raisesFarm ? QuestDebt::Farm : QuestDebt::None);
    EconomyManager::IncreaseCurrency(type, amount, Source());
    // Experience is credited to the wallet like other currencies and then also reported to its own
    // manager.
    if (type == CurrencyType::mq_experience) ExperienceManager::Gain(static_cast<float>(quest->reward.amount), true);
    if (HasExtra()) extraReward->Pay(Source());
    FlyToHud(type, amount);
}

void QuestPayer::PayFarm() {
    // Cleared ahead of the early return, so the debt also ends when the farm already has its
    // level.
    SetDebt(QuestDebt::None);
    // After a restart the farm has taken its first level by itself.
    if (EconomyManager::HasCurrency(CurrencyType::mq_farmLevel)) return;
    EconomyManager::IncreaseCurrency(CurrencyType::mq_farmLevel, 1, Source());
    // Comes after the credit, so listeners find the level in the wallet.
    EventManager::Base::OnFarmUnlocked.Invoke();
}

void QuestPayer::GrantReward() {
    // The dereference needs a key or stone as the reward, which Present has checked. With an unset
    // template nothing is launched, but the credit below still follows.
    Launch(*objects.For(quest->reward.type));
    EconomyManager::IncreaseCurrency(quest->reward.type, quest->reward.amount, Source());
}

void QuestPayer::Launch(const Template& object) const {
    if (!object) return;
    // The template has to carry a reward object component, which learns from the currency type
    // what it stands for.
    object.Instantiate(giver->Position(), kNoRotation).Require<IQuestRewardObject>().Launch(quest->reward.type);
}

void QuestPayer::FlyToHud(CurrencyType type, double amount) const {
    for (int piece = 0; piece < PiecesOf(amount); ++piece) {
        // The pieces start at the player rather than at the giver, and carry the type but no
        // amount.
        collectionUpdater->CollectWithAnimation(PlayerController::GetPlayerPosition(), true, type);
    }
}

}  // namespace zarv
