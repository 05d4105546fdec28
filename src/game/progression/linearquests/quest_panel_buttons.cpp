/*
 * Drives two HUD pieces: the foldable panel of carried quest items, and the button that offers a
 * larger quest reward for a video. The panel resizes whenever a currency changes, by counting the
 * rows that are active. The video button waits for the system to be up, picks its quest's remote
 * entry, and shows itself only while the need is met; the reward goes through the giver's screen.
 */
#include "game/progression/linearquests/quest_panel_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/tween/transform_tweens.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/mainquest/quests/quest_man_canvas_screen.h"
#include "game/mainquest/quests/quest_manager.h"

namespace zarv {
namespace {

// The first value is both the height without rows and the lower limit; the second caps the panel
// however many rows there are.
constexpr float kClosedHeight = 40;
constexpr float kMaxHeight = 600;
constexpr float kRowHeight = 80;
constexpr float kContentRowHeight = 88;
constexpr float kCloseSeconds = 0.3f;
/// Unless the remote settings say otherwise.
constexpr float kDefaultMultiply = 2;

}  // namespace

void QuestPanelOpener::Describe(Fields& fields) {
    fields("button", button)("panelBg", panelBg)("openImage", openImage)("closedImage", closedImage);
    fields("panelOpenTime", panelOpenTime)("currencyContentTransform", currencyContentTransform);
}

// Every subscription made here is removed in OnDisable. The two must stay in step, or enabling the
// object again would add a handler twice.
void QuestPanelOpener::OnEnable() {
    GetComponentAndAssign(button);
    if (button) button->OnClick.Add(this, &QuestPanelOpener::OpenPanel);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &QuestPanelOpener::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &QuestPanelOpener::OnCurrencyChanged);
}

void QuestPanelOpener::OnDisable() {
    if (button) button->OnClick.Remove(this, &QuestPanelOpener::OpenPanel);
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &QuestPanelOpener::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Remove(this, &QuestPanelOpener::OnCurrencyChanged);
}

// Puts the images in line with isOpen, which begins as false, and sizes the panel before the first
// currency event.
void QuestPanelOpener::OnStart() {
    if (closedImage) closedImage->SetActive(true);
    if (openImage) openImage->SetActive(false);
    AdjustPanelHeight();
}

void QuestPanelOpener::OpenPanel() {
    if (isOpen) {
        panelBg->GetTransform().SetLocalScale(Vec3(0));
        if (openImage) openImage->SetActive(false);
        if (closedImage) closedImage->SetActive(true);
        tween = tween::Scale(panelBg->GetTransform(), 0.f, kCloseSeconds).Ease(Ease::OutSine);
    } else {
        // A scale tween still running is finished first, so that it does not pull against the new
        // one on the same transform.
        if (tween.IsActive()) tween.Complete();
        tween = tween::Scale(panelBg->GetTransform(), 1.f, panelOpenTime).Ease(Ease::OutSine);
        if (openImage) openImage->SetActive(true);
        if (closedImage) closedImage->SetActive(false);
    }
    isOpen = !isOpen;
}

void QuestPanelOpener::AdjustPanelHeight() {
    if (!currencyContentTransform) return;
    // Resets the height because the sum below reads it back through SizeDelta; otherwise each call
    // would add to the last result. Where that reads 40, three rows give 80 * 3 + 40 = 280, and
    // eight give 680, cut to 600.
    panelBg->SetHeight(kClosedHeight);
    int count = 0;
    for (const Transform* row : currencyContentTransform->GetTransform().Children()) {
        if (row->GetObject().ActiveInHierarchy()) ++count;
    }
    panelBg->SetHeight(std::clamp(kRowHeight * count + panelBg->SizeDelta().y, kClosedHeight, kMaxHeight));
    // The content is not capped: eight rows make it 704 high inside a panel of 600.
    currencyContentTransform->SetHeight(kContentRowHeight * count);
}

void ADButtonQuest::Describe(Fields& fields) {
    fields("questRemoteSettings", questRemoteSettings)("questManCanvasScreen", questManCanvasScreen);
    fields("container", container)("adButton", adButton)("adRewardImage", adRewardImage);
    fields("adRewardText", adRewardText)("adMultiplyText", adMultiplyText)("multiplierTextInfo", multiplierTextInfo);
}

Task<> ADButtonQuest::Init() {
    co_await WaitForSystemUpAndRunning();
    InitializeButton();
}

void ADButtonQuest::InitializeButton() {
    if (questRemoteSettings && questManCanvasScreen) {
        const QuestNameLibrary current = questManCanvasScreen->CurrentQuestName();
        const auto& list = questRemoteSettings->remoteDataList;
        const auto found = std::ranges::find(list, current, &QuestRemoteData::questName);
        // A quest missing from the list leaves questRemoteData as it was.
        if (found != list.end()) questRemoteData = *found;
    }
    if (adRewardImage) adRewardImage->SetSprite(CurrencyManager::GetIconByType(questRemoteData.rewardType));
    // Zero means that no multiplier was set. A reward of 50 then becomes 50 * 2 = 100.
    multiply = questRemoteData.adRewardMultiply == 0 ? kDefaultMultiply : questRemoteData.adRewardMultiply;
    if (adRewardText) adRewardText->SetText(fmt::format("{}", questRemoteData.rewardAmount * multiply));
    if (adMultiplyText) adMultiplyText->SetText(Format(multiplierTextInfo, multiply));
    // A reward of 1 or less is not worth doubling: the button hides, and neither the click nor the
    // quest event is hooked up.
    if (questRemoteData.rewardAmount <= 1) return SetShown(false);
    if (adButton) adButton->OnClick.Add(this, &ADButtonQuest::StartAD);
    // If the need is already met, no further updates are followed and the button stays shown.
    if (!CheckQuestCompleted()) EventManager::Quest::OnQuestUpdated.Add(this, &ADButtonQuest::OnQuestUpdated);
}

bool ADButtonQuest::CheckQuestCompleted() {
    const std::shared_ptr<QuestData> record =
        QuestManager::GetQuestDetails(std::string(EnumName(questRemoteData.questName)));
    const std::shared_ptr<QuestDetailData> detail = record ? record->questDetailData : nullptr;
    // A quest that was never saved has no need yet, and so has not met it.
    bool met = false;
    if (detail && detail->questNeed) {
        const QuestNeed& need = *detail->questNeed;
        // Either count must reach the amount by itself. With a need of 10, a deposit of 6 and a
        // collected 4 are not added up; the completed flag also suffices.
        met = need.amount <= need.depositAmount || detail->isQuestCompleted ||
              static_cast<float>(need.amount) <= static_cast<float>(need.collectAmount);
    }
    SetShown(met);
    return met;
}

void ADButtonQuest::OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest) {
    if (quest && quest->name == questRemoteData.questName) CheckQuestCompleted();
}

// Nothing is paid here: the reward waits for the callback. Without a video ready, the HUD is told
// instead.
void ADButtonQuest::StartAD() {
    if (!RAdManager::CheckIsRewardedAvailable()) return EventManager::HUD::OnADSNotAvaliableViewOpened.Invoke();
    RAdManager::ShowRewarded(this, [this] { GiveReward(); }, RewardedName::questDoubleOffer);
}

void ADButtonQuest::GiveReward() {
    if (questManCanvasScreen) questManCanvasScreen->CompleteWithReward(questRemoteData.rewardAmount * multiply);
}

void ADButtonQuest::SetShown(bool shown) {
    if (container) container->SetActive(shown);
}

}  // namespace zarv
