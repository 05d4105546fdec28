/*
 * Shows the stored mails as rows, pays each one once and tells the HUD whether any still waits.
 * Initialize takes the repository, builds rows from it and starts listening for sent rewards; a
 * reward sent later is stored first, then gets its row, then lights the badge. A row's button
 * hands its mail's id to the manager, whose Claim marks, pays, announces and asks for a save. The
 * repository holds the truth, the rows being one-time copies of it, and the opener, closer and
 * badge meet the manager only through HUD events.
 */
#include "game/progression/mailbox/mail_box_manager.h"

#include <algorithm>

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/mail_box_events.h"
#include "game/app/events/player_events.h"
#include "game/app/levels/level_system.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void MailBoxObject::Describe(Fields& fields) {
    fields("claimButton", claimButton)("claimedText", claimedText)("rewardInfoText", rewardInfoText);
    fields("rewardsText", rewardsText);
}

void MailBoxObject::InitializeMailObject(const MailBoxData& mail, MailBoxManager& owner) {
    mailBoxData = mail;
    mailBoxManager = owner;
    claimButton->GetObject().SetActive(!mail.IsClaimed);
    claimedText->SetActive(mail.IsClaimed);
    // Clearing first keeps one tap from claiming twice when the same row is set up again.
    claimButton->OnClick.RemoveAll(this);
    claimButton->OnClick.Add(this, &MailBoxObject::OnClaimButtonPressed);
    rewardInfoText->SetText(mail.rewardInfo.value_or(""));
    std::string rewards;
    for (const CurrencyAmount& amount : mail.Rewards)
        rewards += fmt::format("{}<sprite name={}>  ", ToCurrencyFormat(amount.currencyValue, 2, 1000),
                               EnumName(amount.currencyType));
    if (rewardsText) rewardsText->SetText(rewards);
}

void MailBoxObject::OnClaimButtonPressed() {
    if (mailBoxManager) mailBoxManager->Claim(mailBoxData.Id);
    // The row flips itself, since the manager keeps no handle on the rows it makes.
    claimButton->GetObject().SetActive(false);
    claimedText->SetActive(true);
}

void UIMailboxNotification::Construct() {
    EventManager::HUD::OnMailBoxNotification.Add(this, [this](bool waiting) { notification->SetActive(waiting); });
}

void MailBoxOpener::OnEnable() {
    Require<Button>().OnClick.Add(this, [this] {
        // Read at the tap, not when enabled. With openLevel at 5, level 4 gets the message and
        // level 5 opens the mailbox.
        if (ExperienceManager::GetShowingLevel() < openLevel) {
            InfoText::ShowInfo(fmt::format("The mailbox opens at level {}", openLevel), true);
            return;
        }
        RAnalytics::MailInfo::MailBoxOpened();
        EventManager::HUD::OnMailBoxOpened.Invoke();
    });
    EventManager::Player::OnLevelIncreased.Add(this, &MailBoxOpener::ShowLock);
    // The event only tells of later changes, so the lock is also set once for the level the player
    // already has.
    ShowLock();
}

void MailBoxOpener::ShowLock() {
    if (lockIcon) lockIcon->SetActive(ExperienceManager::GetShowingLevel() < openLevel);
}

void MailBoxOpener::OnDisable() {
    if (Button* button = Find<Button>()) button->OnClick.RemoveAll(this);
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

void MailBoxCloser::OnEnable() {
    Require<Button>().OnClick.Add(this, [] { EventManager::HUD::OnMailBoxClosed.Invoke(); });
}

void MailBoxCloser::OnDisable() {
    if (Button* button = Find<Button>()) button->OnClick.RemoveAll(this);
}

void MailBoxManager::Describe(Fields& fields) {
    fields("mailBoxObjectPrefab", mailBoxObjectPrefab)("elements", elements)("emptyNote", emptyNote);
}

void MailBoxManager::AddRow(const MailBoxData& mail) {
    if (emptyNote) emptyNote->SetActive(false);
    // Without a prefab or a container just the row is missing: the mail stays stored and can still
    // be claimed by its id.
    if (!mailBoxObjectPrefab || !elements) return;
    Object& row = mailBoxObjectPrefab.Instantiate(&elements->GetTransform());
    // The newest on top.
    row.GetTransform().SetSiblingIndex(0);
    row.Require<MailBoxObject>().InitializeMailObject(mail, *this);
}

void MailBoxManager::Initialize(RDataMailBox& repository) {
    rdataMailBox = repository;
    // Shown first and hidden again by the first AddRow, so it stays up only when there are no
    // mails at all. Claimed mails have rows too and hide it as well.
    if (emptyNote) emptyNote->SetActive(true);
    // Each row goes on top of the one before, so mails stored as 1, 2, 3 read 3, 2, 1 from the
    // top.
    for (const MailBoxData& mail : Mails()) AddRow(mail);
    EventManager::MailBox::OnSendReward.Add(this, &MailBoxManager::OnSendReward);
    Run(Init());
}

Task<> MailBoxManager::Init() {
    co_await Until(&LevelSystem::IsAllLevelLoaded);
    SendEventClaimNotification();
}

void MailBoxManager::OnDestroy() {
    EventManager::MailBox::OnSendReward.Remove(this, &MailBoxManager::OnSendReward);
}

void MailBoxManager::OnSendReward(const std::vector<CurrencyAmount>& rewards, const std::string& title) {
    AddNewReward(title, rewards);
}

void MailBoxManager::AddNewReward(const std::string& title, const std::vector<CurrencyAmount>& rewards) {
    const int id = rdataMailBox->AddMailBoxData({.IsClaimed = false, .Rewards = rewards, .rewardInfo = title});
    // Relies on the repository listing the new mail under the id it just returned. The row is made
    // from that stored entry because it needs the id for its claim.
    AddRow(*std::ranges::find(Mails(), id, &MailBoxData::Id));
    EventManager::HUD::OnMailBoxNotification.Invoke(true);
}

void MailBoxManager::Claim(int id) {
    // Holding the pointer keeps the list alive for as long as the iterator below points into it.
    const std::shared_ptr<MailBox> box = rdataMailBox->GetMailBox();
    const auto mail = std::ranges::find(box->MailBoxDatas, id, &MailBoxData::Id);
    if (mail == box->MailBoxDatas.end() || mail->IsClaimed) return;
    // Marked before it pays, so that nothing the payment sets off can claim it twice.
    rdataMailBox->MarkRewardAsClaimed(id);
    // A copy, because a listener to the payment could add a mail, and a list that grows would
    // leave the iterator dangling.
    const std::vector<CurrencyAmount> rewards = mail->Rewards;
    ClaimRewards(rewards);
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke(rewards, nullptr, RewardCollectedType::None, "");
    // Worked out afresh, as other mails may wait: with two unclaimed, the first claim sends true
    // and the second sends false.
    SendEventClaimNotification();
    RAnalytics::MailInfo::MailRewardCollected("reward");
    // The letter's mark and what it paid reach the disk together, before the pop-up is collected.
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

void MailBoxManager::ClaimRewards(const std::vector<CurrencyAmount>& rewards) {
    for (const CurrencyAmount& amount : rewards)
        EconomyManager::IncreaseCurrency(amount.currencyType, amount.currencyValue, "mail_box");
}

// An empty mailbox also counts as fully claimed, so it turns the badge off.
bool MailBoxManager::ClaimControl() const {
    return std::ranges::none_of(Mails(), [](const MailBoxData& mail) { return !mail.IsClaimed; });
}

void MailBoxManager::SendEventClaimNotification() const {
    EventManager::HUD::OnMailBoxNotification.Invoke(!ClaimControl());
}

void MailBoxManager::FormatMailBox() {
    rdataMailBox->FormatMailBox();
}

// Gives a reference into the repository's box, meant for use at once and not for keeping. Before
// Initialize it refers to a static empty list, so callers can loop without a check.
const std::vector<MailBoxData>& MailBoxManager::Mails() const {
    static const std::vector<MailBoxData> none;
    return rdataMailBox ? rdataMailBox->GetMailBox()->MailBoxDatas : none;
}

}  // namespace zarv
