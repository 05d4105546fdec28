/*
 * Checks how the player deals with sites that want currency, and with prey it lacks the tentacle
 * for. A dummy site logs the calls made on it as text, so both the amounts and their order can be
 * compared. Deposits are tried first by a direct call against a table of wallets, then by swimming
 * through a trigger.
 */
#include "game/economy/wallet/economy_manager.h"
#include "game/player/interaction/activity_radii.h"
#include "game/player/interaction/have_notification.h"
#include "game/player/interaction/interactable.h"
#include "support/player_test.h"

namespace zarv {
namespace {

class DummySite : public Component, public IQuestMan, public IInteractableBase, public IHaveNotification {
public:
    // Hands out the shared need itself, which stays null until a test sets it. A test therefore
    // fills it before the site is used.
    std::shared_ptr<QuestNeed> Need() const override { return need; }
    void Deposit(double amount) override { calls.push_back(fmt::format("deposit {:g}", amount)); }
    void SetDepositDirectly(double amount) override { calls.push_back(fmt::format("set {:g}", amount)); }
    std::string GetQuestNameLibrary() const override { return "Abyss"; }
    void Show() override { calls.push_back("show"); }
    void Hide() override { calls.push_back("hide"); }
    void OpenNotification() override { noticeIsOpen = true; }
    void CloseNotification() override { noticeIsOpen = false; }

    std::shared_ptr<QuestNeed> need;
    std::vector<std::string> calls;
    bool noticeIsOpen = false;
};

using PlayerInteractionTest = PlayerTest;

TEST_F(PlayerInteractionTest, ADepositTakesAllThatIsOwned) {
    struct Case {
        QuestNeed need;
        double owned;
        std::string call;
        double left;
    };
    constexpr CurrencyType kSkull = CurrencyType::q_skull;
    // The deposit is the smaller of what is missing and what is owned, yet the wallet is emptied:
    // 7 wanted with 2 paid leaves 5 to deposit, and an owned 8 still drops to 0. A need already
    // filled, 7 of 7, takes nothing and leaves the 4. The farm level is set to the owned 2, not
    // added, and is not spent.
    const Case cases[] = {{{kSkull, 7, 2}, 8, "deposit 5", 0},
                          {{kSkull, 7, 2}, 3, "deposit 3", 0},
                          {{kSkull, 7, 2}, 0, "deposit 0", 0},
                          {{kSkull, 7, 7}, 4, "deposit 0", 4},
                          {{CurrencyType::mq_farmLevel, 3, 0}, 2, "set 2", 2}};
    Start();
    for (const Case& each : cases) {
        // A new site for each case starts with an empty log, so ElementsAre also proves that
        // exactly one call was made.
        DummySite& site = Object::Create("Site").Add<DummySite>();
        site.need = std::make_shared<QuestNeed>(each.need);
        EconomyManager::SetCurrencyAmount(each.need.type, each.owned);
        QuestActivityRadius::HandleCurrency(site);
        EXPECT_THAT(site.calls, testing::ElementsAre(each.call));
        EXPECT_EQ(EconomyManager::GetCurrencyAmount(each.need.type), each.left) << each.call;
    }
}

TEST_F(PlayerInteractionTest, SwimmingThroughASiteDepositsShowsAndHides) {
    StartInLagoon();
    DummySite& site = Trigger({5, 0, 0}, 2).Add<DummySite>();
    site.need = std::make_shared<QuestNeed>(CurrencyType::q_skull, 1);
    Push({1, 0});
    ASSERT_TRUE(game->RunUntil([&] { return site.noticeIsOpen; }, 3));
    // Four seconds are enough to swim out on the far side. The deposit comes before the show, and
    // is made even with nothing to give.
    Wait(4);
    EXPECT_THAT(site.calls, testing::ElementsAre("deposit 0", "show", "hide"));
    EXPECT_FALSE(site.noticeIsOpen);
}

TEST_F(PlayerInteractionTest, AGhostBringsUpOneHintAtATime) {
    const std::string hint = "Only a ghost tentacle can catch this one. Grow one at the market!";
    StartInLagoon();
    Prey({2, 0, 0}).type = TentacleType::GhostTentacle;
    Wait(2);
    EXPECT_TRUE(OnScreen(hint));
    // The second ghost arrives while the first hint is up. It must neither renew that hint nor
    // bring its own, so the text is gone 2.5 seconds later although both ghosts were left in
    // place.
    Prey({-2, 0, 0}).type = TentacleType::GhostTentacle;
    Wait(2.5);
    EXPECT_FALSE(OnScreen(hint));
}

}  // namespace
}  // namespace zarv
