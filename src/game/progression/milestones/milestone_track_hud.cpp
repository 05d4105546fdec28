/*
 * Draws a track's screen from the shared `MilestoneLocalData` and passes clicks on the claim
 * button back through its `OnClaimClicked` event. `Initialise` on the screen must come first,
 * since the claim and progress parts read the data through the pointer it hands them. The rows get
 * theirs when `Create` builds one for each configured step, after which `InitialiseCanvas` fills
 * in the fixed content and `UpdateCanvas` refreshes what depends on the wallet. Each row keeps its
 * own state, worked out from the currency owned until the row is marked claimed. Two separate
 * scroll animations bring the list to the player's place.
 */
#include "game/progression/milestones/milestone_track_hud.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "game/economy/configs_container.h"
#include "game/economy/stats/stat_collection.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kScrollSeconds = 0.75f;

}  // namespace

void ScrollMovement::Describe(Fields& fields) {
    fields("AnimationTime", AnimationTime)("rect", rect);
}

void ScrollMovement::SetScrollBarValues(int count, int index) {
    maxObject = count;
    currentIndex = index;
    Animate();
}

// Runs on enabling as well as on new values. Before any values are set the count is 0, so the
// share is 0 and the list rests at the top.
void ScrollMovement::Animate() {
    if (!rect) return;
    // Position 1 is the top and 0 the bottom. The clamp keeps an index below 0 or beyond the count
    // within the list, and the zero check avoids a division by zero.
    const float share =
        maxObject <= 0 ? 0.f : Clamp01(static_cast<float>(currentIndex) / static_cast<float>(maxObject));
    // A slide still running would go on writing the position against the new one.
    if (tween.IsActive()) tween.Kill();
    tween =
        tween::Value(this, 1.f, 1.f - share, AnimationTime, [this](float value) { rect->SetVerticalPosition(value); });
    tween.Ease(Ease::InOutSine);
}

void MilestoneUIRewardElement::Describe(Fields& fields) {
    fields("frame", frame)("rewardIcon", rewardIcon)("rewardAmount", rewardAmount)("rewardTitle", rewardTitle);
    fields("titleIcon", titleIcon)("rewardProgressBar", rewardProgressBar)("rewardProgressAmount",
                                                                           rewardProgressAmount);
    fields("milestoneCurrencyIcon", milestoneCurrencyIcon)("lockGo", lockGo)("tickGo", tickGo);
    fields("eventPearlAmountText", eventPearlAmountText)("eventPearlImage", eventPearlImage);
}

// Keeps pointers, not copies: the data and the step inside its configs must outlive this row, and
// the step list must not reallocate meanwhile.
void MilestoneUIRewardElement::Initialise(const MilestoneLocalData& data, const MilestoneElementSettings& step) {
    localData = &data;
    settings = &step;
}

// Sets the content that does not depend on the wallet and puts the row in its locked look.
// `UpdateLayout` has to follow to show the real state.
void MilestoneUIRewardElement::ConfigSettings() {
    const MilestoneConfigs& configs = *localData->configs;
    frame->SetSprite(configs.frame);
    lockGo->SetActive(true);
    tickGo->SetActive(false);
    // The pearl image and its text are optional in a row, unlike the other parts, which are used
    // unchecked.
    if (eventPearlImage) {
        eventPearlImage->GetObject().SetActive(settings->isEventMilestone);
        eventPearlImage->SetColor(kGrey);
    }
    if (eventPearlAmountText) {
        eventPearlAmountText->GetObject().SetActive(settings->isEventMilestone);
        eventPearlAmountText->SetText(FormatNumber(settings->eventPearlAmount));
    }
    const std::string amount = ToCurrencyFormat(settings->Reward().rewardAmount, 2, 1000);
    // The upgrade case reverses both of these, so they are reset first for a row that is
    // configured again.
    rewardAmount->GetObject().SetActive(true);
    titleIcon->GetObject().SetActive(false);
    switch (settings->rewardType) {
        case MilestoneRewardType::Currency:
            rewardIcon->SetSprite(CurrencyManager::GetIconByType(settings->currencyReward.currencyType));
            rewardAmount->SetText(amount);
            rewardTitle->SetText(configs.currencyTitle);
            break;
        case MilestoneRewardType::Experience:
            rewardIcon->SetSprite(CurrencyManager::GetIconByType(CurrencyType::mq_experience));
            rewardAmount->SetText(amount);
            rewardTitle->SetText(configs.experienceTitle);
            break;
        case MilestoneRewardType::Upgrade: {
            const StatName stat = settings->upgradeReward.statName;
            const StatInfos* info = ConfigsContainer::StatCollection().GetInfoByType(stat);
            // Without an entry for the stat the icon stays as it was, and the title falls back to
            // the enum's name.
            if (info) rewardIcon->SetSprite(info->sprite);
            // An upgrade carries its amount inside the title. An amount text of 10 with a ratio
            // calculation ends in "+10%", any other calculation in "+10".
            rewardAmount->GetObject().SetActive(false);
            const bool ratio = settings->upgradeReward.calculationType == StatCalculationType::Ratio;
            rewardTitle->SetText(fmt::format(
                "{} {}<color=#FFEB04FF> +{}{}</color>", stat == StatName::DecreaseUnitSize ? "" : "INCREASE",
                info ? info->title : std::string(EnumName(stat)), amount, ratio ? "%" : ""));
            const bool paidInBones = stat == StatName::Income || stat == StatName::Freezer || stat == StatName::Shield;
            // Only these three stats show the fishbone icon beside the title; for the others it
            // stays hidden.
            titleIcon->GetObject().SetActive(paidInBones);
            if (paidInBones) titleIcon->SetSprite(CurrencyManager::GetIconByType(CurrencyType::c_fishbone));
            break;
        }
        default: throw std::out_of_range("no such milestone reward");
    }
    milestoneCurrencyIcon->SetSprite(CurrencyManager::GetIconByType(configs.milestoneTargetCurrency));
}

// Updates the stored state without redrawing, so the lock and tick change only when `ShowState`
// runs.
MilestoneElementState MilestoneUIRewardElement::CheckForClaimable() {
    // Claimed is final: the wallet may later fall below the target, or still exceed it, and the
    // step must not open or lock again.
    if (state == MilestoneElementState::Claimed) return state;
    const double owned = EconomyManager::GetCurrencyAmount(localData->configs->milestoneTargetCurrency);
    // Owning exactly the target is enough to open the step.
    state = owned >= settings->Reward().milestoneTargetAmount ? MilestoneElementState::Claimable
                                                              : MilestoneElementState::Lock;
    return state;
}

void MilestoneUIRewardElement::UpdateLayout() {
    const double target = settings->Reward().milestoneTargetAmount;
    // Capped at the target, so with 250 owned of 100 the row reads as 100 of 100 and the bar is
    // just full. The state check reads the wallet itself, uncapped.
    const float owned =
        std::clamp(static_cast<float>(EconomyManager::GetCurrencyAmount(localData->configs->milestoneTargetCurrency)),
                   0.f, static_cast<float>(target));
    // A target of 0 counts as reached and avoids dividing by zero.
    rewardProgressBar->SetFillAmount(target > 0 ? owned / static_cast<float>(target) : 1.f);
    rewardProgressAmount->SetText(
        fmt::format("{}/{}", ToCurrencyFormat(owned, 2, 1000), ToCurrencyFormat(target, 2, 1000)));
    // The state must be refreshed before it is drawn, or the lock would lag one update behind the
    // bar.
    CheckForClaimable();
    ShowState();
}

void MilestoneUIRewardElement::ShowState() {
    const bool claimed = state == MilestoneElementState::Claimed;
    frame->SetSprite(claimed ? localData->configs->frameClaimed : localData->configs->frame);
    tickGo->SetActive(claimed);
    lockGo->SetActive(state == MilestoneElementState::Lock);
    if (eventPearlImage && settings->isEventMilestone)
        eventPearlImage->SetColor(state == MilestoneElementState::Lock ? kGrey : kWhite);
}

// May be called before `Initialise`: the state is kept, and the drawing, which needs the configs,
// waits for a later update.
void MilestoneUIRewardElement::Claimed() {
    state = MilestoneElementState::Claimed;
    if (localData) ShowState();
}

void MilestoneUIRewardLayout::Describe(Fields& fields) {
    fields("parent", parent)("mePrefab", mePrefab)("elementScale", elementScale);
}

void MilestoneUIRewardLayout::Create(const MilestoneLocalData& data) {
    // Building again replaces the old rows instead of adding a second set.
    Clear();
    for (const MilestoneElementSettings& step : data.configs->elementSettingsList) {
        Object& copy = mePrefab.Instantiate(parent.Get());
        auto& element = copy.Require<MilestoneUIRewardElement>();
        element.Initialise(data, step);
        // The first step ends up lowest: a track is climbed.
        copy.GetTransform().SetSiblingIndex(0);
        copy.GetTransform().SetLocalScale(Vec3(elementScale));
        // The list keeps the track's order although the siblings are reversed: steps A, B, C are
        // stored as A, B, C but sit in the scene as C, B, A.
        elements.emplace_back(element);
    }
}

void MilestoneUIRewardLayout::InitialiseLayout() {
    for (const Ref<MilestoneUIRewardElement>& element : elements) {
        // This order matters: `ConfigSettings` resets the lock, tick and frame, so run last it
        // would show claimed steps as locked.
        element->ConfigSettings();
        element->UpdateLayout();
    }
}

void MilestoneUIRewardLayout::UpdateLayout() {
    for (const Ref<MilestoneUIRewardElement>& element : elements) element->UpdateLayout();
}

void MilestoneUIRewardLayout::Clear() {
    for (const Ref<MilestoneUIRewardElement>& element : elements) {
        if (element) Destroy(element->GetObject());
    }
    elements.clear();
}

void MilestoneUIClaimLayout::OnEnable() {
    claimButton->OnClick.Add(this, [this] {
        // The data is looked up at the click, so the button may be enabled before `Initialise` has
        // run.
        if (localData) localData->OnClaimClicked.Invoke();
    });
}

void MilestoneUIClaimLayout::OnDisable() {
    // Pairs with the subscription in `OnEnable`; without it each reopening would add another
    // handler and one click would claim several times.
    if (claimButton) claimButton->OnClick.RemoveAll(this);
}

void MilestoneUIClaimLayout::InitialiseLayout() {
    if (claimText && localData && localData->configs) claimText->SetText(localData->configs->claimButtonText);
}

void MilestoneUIProgressLayout::UpdateProgressBar() {
    if (progressBar && localData) progressBar->SetFillAmount(localData->ProgressAmount());
}

void MilestoneHUD::Describe(Fields& fields) {
    fields("claimLayout", claimLayout)("progressLayout", progressLayout)("rewardLayout", rewardLayout);
    fields("layoutClaim", layoutClaim)("layoutRewards", layoutRewards)("claimHeight", claimHeight);
    fields("scrollbar", scrollbar)("scrollMovement", scrollMovement);
}

void MilestoneHUD::Initialise(MilestoneLocalData& data) {
    localData = &data;
    claimLayout->Initialise(data);
    progressLayout->Initialise(data);
}

void MilestoneHUD::InitialiseCanvas() {
    claimLayout->InitialiseLayout();
    rewardLayout->InitialiseLayout();
    progressLayout->UpdateProgressBar();
}

void MilestoneHUD::UpdateCanvas() {
    rewardLayout->UpdateLayout();
    progressLayout->UpdateProgressBar();
}

void MilestoneHUD::ActivateClaimLayout() {
    layoutClaim->GetObject().SetActive(true);
    // Lifts the list's lower edge by the height of the claim area so that the lowest rows do not
    // lie behind it. The other edges stay.
    layoutRewards->SetOffsets({layoutRewards->OffsetMin().x, claimHeight}, layoutRewards->OffsetMax());
}

void MilestoneHUD::InactivateClaimLayout() {
    layoutClaim->GetObject().SetActive(false);
    layoutRewards->SetOffsets({layoutRewards->OffsetMin().x, 0}, layoutRewards->OffsetMax());
}

void MilestoneHUD::Scroll() {
    if (!scrollbar || !localData) return;
    const int total = localData->TotalRewardCount();
    const float share =
        total == 0 ? 0.f : Clamp01(static_cast<float>(localData->currentIndex) / static_cast<float>(total));
    // With 10 steps and index 5 this gives 0.05 + 0.5 = 0.55. Index -1, nothing claimed, comes to
    // -0.01 and is raised to 0, the bottom.
    float target = std::max(static_cast<float>(localData->currentIndex) * 0.01f + share, 0.f);
    // Near the top the list goes all the way: index 7 of 10 gives 0.77, which becomes 1.
    if (target >= 0.75f) target = 1;
    scrollbar->SetVerticalPosition(1);
    if (scrollTween.IsActive()) scrollTween.Kill();
    scrollTween =
        tween::Value(this, 1.f, target, kScrollSeconds, [this](float value) { scrollbar->SetVerticalPosition(value); });
    scrollTween.Ease(Ease::InOutSine);
}

void MilestoneHUD::StartScrollAnim() {
    if (!scrollMovement || !localData) return;
    const int count = static_cast<int>(rewardLayout->Elements().size());
    // Counts from the top, since the first step is lowest. With 10 rows and index 3 it passes 7,
    // and the slide ends at 1 - 0.7 = 0.3. Index -1 passes 11, which is clamped to the bottom.
    scrollMovement->SetScrollBarValues(count, count - localData->currentIndex);
}

}  // namespace zarv
