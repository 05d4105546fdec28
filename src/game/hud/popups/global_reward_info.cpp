/*
 * Shows a reward popup and settles it when the player collects. OnShow stores the data, checks it
 * and fills the element list; the derived popups wrap that step to add a particle effect and an ad
 * offer. Collecting runs through operations registered by name: one hides the popup, runs the
 * completion and saves, while separate components report analytics and fly the currencies to the
 * HUD.
 */
#include "game/hud/popups/global_reward_info.h"

#include "engine/scene/bound_call.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {
namespace {

constexpr float kRowHeight = 350;
constexpr float kRowGap = 25;

}  // namespace

void GlobalInfoElementHandler::Describe(Fields& fields) {
    fields("content", content)("uiGlobalInfoElementPrefab", uiGlobalInfoElementPrefab);
}

void GlobalInfoElementHandler::CreateElements(const std::vector<CurrencyAmount>& currencies) {
    const std::size_t fullRows = currencies.size() / RewardList::kColumns;
    content->SetHeight(static_cast<float>(fullRows) * (kRowHeight + kRowGap) - kRowGap);
    elements.Show(currencies, uiGlobalInfoElementPrefab, content->GetTransform());
}

void GlobalRewardInfo::DescribeOperations(Operations& operations) {
    GlobalInfoBase::DescribeOperations(operations);
    operations("OnCollect", this, &GlobalRewardInfo::OnCollect);
}

// A check with a side effect: it hides the popup when the reward cannot be shown, so the caller
// only has to skip its own work.
bool GlobalRewardInfo::IsValid() {
    const bool valid = IsShowableReward(reward.currencies);
    if (!valid) Hide();
    return valid;
}

void GlobalRewardInfo::OnCollect() {
    Hide();
    // Taken out before it is called, so a second collect, even one made from inside the callback,
    // finds it empty and runs nothing. The save comes last so that it follows whatever the
    // callback changes.
    if (const Action onComplete = std::exchange(reward.onComplete, {})) onComplete();
    EconomyManager::SaveData();
}

Task<> GlobalRewardInfo::OnShow(RewardShowData data, CancellationToken) {
    reward = std::move(data);
    if (IsValid()) elementHandler->CreateElements(reward.currencies);
    co_return;
}

void GlobalRewardInfoWithParticle::Describe(Fields& fields) {
    GlobalRewardInfo::Describe(fields);
    fields("particle", particle);
}

void GlobalRewardInfoWithParticle::Init() {
    GlobalRewardInfo::Init();
    ShowParticle(false);
}

Task<> GlobalRewardInfoWithParticle::OnShow(RewardShowData data, CancellationToken token) {
    co_await GlobalRewardInfo::OnShow(std::move(data), token);
    ShowParticle(true);
}

void GlobalRewardInfoWithParticle::OnHide() {
    ShowParticle(false);
    GlobalRewardInfo::OnHide();
}

void GlobalRewardInfoWithParticle::ShowParticle(bool shown) {
    if (particle) particle->SetActive(shown);
}

void GlobalRewardInfoWithAd::Describe(Fields& fields) {
    GlobalRewardInfoWithParticle::Describe(fields);
    fields("adButtonGlobalRewardInfo", adButtonGlobalRewardInfo);
}

Task<> GlobalRewardInfoWithAd::OnShow(RewardShowData data, CancellationToken token) {
    // Uses data before it is moved from below. This method is no coroutine: the offer is made as
    // soon as OnShow is called, and the base's task is handed on.
    if (adButtonGlobalRewardInfo) adButtonGlobalRewardInfo->Offer(data.adMultiplier);
    return GlobalRewardInfoWithParticle::OnShow(std::move(data), token);
}

void GlobalRewardInfoAnaltyics::DescribeOperations(Operations& operations) {
    operations("OnCollect_AnaltyicsEvent", this, &GlobalRewardInfoAnaltyics::OnCollect_AnaltyicsEvent);
}

void GlobalRewardInfoAnaltyics::OnCollect_AnaltyicsEvent() {
    const RewardShowData& reward = Require<GlobalRewardInfoBase>().Reward();
    ReportRewardCollected(reward.rewardCollectedType, reward.rewardSource);
}

void GlobalRewardInfoCollectionUpdater::DescribeOperations(Operations& operations) {
    operations("OnCollect_CollectionUpdater", this, &GlobalRewardInfoCollectionUpdater::OnCollect_CollectionUpdater);
}

void GlobalRewardInfoCollectionUpdater::OnCollect_CollectionUpdater() {
    // Without a currency source nothing flies, and the updater is not touched.
    if (_rewardInfoCurrency) FlyRewardToHud(_rewardInfoCurrency->Currencies(), *collectionUpdater);
}

}  // namespace zarv
