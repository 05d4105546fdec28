#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_mail_box.h"

namespace zarv {

class MailBoxManager;

/// One mail: its title, what it holds, and its claim button or claimed mark.
class MailBoxObject : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void InitializeMailObject(const MailBoxData& mail, MailBoxManager& manager);
    void OnClaimButtonPressed();

private:
    Ref<Button> claimButton;
    Ref<Object> claimedText;
    Ref<Text> rewardInfoText;
    Ref<Text> rewardsText;
    Ref<MailBoxManager> mailBoxManager;
    /// The mail as it was when the row was made; a claim goes by its id to the manager, which pays it once.
    MailBoxData mailBoxData;
};

/// The badge on the HUD's mailbox button.
class UIMailboxNotification : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("notification", notification); }
    void Construct();

private:
    Ref<Object> notification;
};

/// Opens the mailbox from its level on; below it, a tap says which level that is, and a lock shows.
class MailBoxOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("openLevel", openLevel)("lockIcon", lockIcon); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLock();

    int openLevel = 5;
    Ref<Object> lockIcon;
};

class MailBoxCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps the rewards that were handed out while the player was not looking, one mail each, until claimed.
class MailBoxManager : public RBehaviour {
public:
    static constexpr float ContentSizePerObject = 175;

    void Describe(Fields& fields) override;
    void Initialize(RDataMailBox& data);
    void OnDestroy() override;

    void AddNewReward(const std::string& title, const std::vector<CurrencyAmount>& rewards);
    /// Pays the mail once, shows what it paid and marks it claimed.
    void Claim(int id);
    /// True when no mail waits.
    bool ClaimControl() const;
    void SendEventClaimNotification() const;
    void FormatMailBox();
    const std::vector<MailBoxData>& Mails() const;

private:
    void OnSendReward(const std::vector<CurrencyAmount>& rewards, const std::string& title);
    /// Every amount of one mail into the wallet, in its order.
    static void ClaimRewards(const std::vector<CurrencyAmount>& rewards);
    Task<> Init();
    void AddRow(const MailBoxData& mail);

    Template mailBoxObjectPrefab;
    Ref<RectTransform> elements;
    Ref<Object> emptyNote;
    Ref<RDataMailBox> rdataMailBox;
};

}  // namespace zarv
