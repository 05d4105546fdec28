/*
 * Lets an autoplayer play the sea's story to its end, then judges the run by what was recorded on
 * the way. One kind of run plays straight through on a given seed and checks pacing figures; the
 * other quits and restarts at awkward moments. Both gather the promised rewards from the scenes
 * right after the start, play until the listed quests are complete, and then match the promises
 * against the transactions in the analytics file. That file is the common record, parsed afresh
 * for each check.
 */
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/json.h"
#include "game/app/bridges/puzzle_bus.h"
#include "game/app/zones/zone_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/hud/popups/ui_global_info.h"
#include "game/mainquest/quests/quest_extra_reward.h"
#include "game/mainquest/quests/quest_man_basic.h"
#include "game/mainquest/rocket/rocket_controller.h"
#include "game/mainquest/statuegate/divozi_statue.h"
#include "game/player/controller/player_controller.h"
#include "support/journey.h"
#include "support/pacing_log.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr double kMinute = 60;
constexpr double kLongestStory = 180 * kMinute;
// Played on after the story ends, so that rewards still on their way reach the wallet before the
// tally.
constexpr double kSecondsToCollect = 20;
constexpr int kLastLevel = 7;

const std::vector<std::string> kStory = {
    "Abyss",         "BoneFeast",    "TheDeal",       "GillHunt",         "AquaClean",       "Infestation",
    "OceanConquest", "StrayAnchors", "Revenge",       "QuickSoup",        "TreasureTime",    "WantMore",
    "Taste",         "Control",      "KingOfTheSeas", "MainQuest_Rocket", "MainQuest_Kustov"};

bool IsStoryOver() {
    // QuestCompleted returns a predicate, which the second pair of parentheses calls at once.
    return std::ranges::all_of(kStory, [](const std::string& name) { return Autoplayer::QuestCompleted(name)(); });
}

// Both ends are included: 3 and 6 themselves pass IsBetween(3, 6).
auto IsBetween(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

/// A change of the wallet, as analytics is told of it.
struct Transaction {
    std::string source;
    std::string currency;
    double amount = 0;
    /// What the wallet held of it afterwards.
    double total = 0;

    // The total is left out, since a promised reward has none to compare: its total stays 0, while
    // a paid one carries the wallet's balance.
    bool operator==(const Transaction& other) const {
        return source == other.source && currency == other.currency && amount == other.amount;
    }
};

// GoogleTest finds this by its name and prints transactions with it when a check on them fails.
void PrintTo(const Transaction& transaction, std::ostream* out) {
    *out << transaction.amount << ' ' << transaction.currency << " from " << transaction.source;
}

// Turns an enum's name into the spelling used in the analytics file: c_fishbone becomes
// "fishbone", while mq_experience has no such prefix and stays whole. The letters pass as unsigned
// char because tolower is undefined for negative values.
std::string NameInAnalytics(CurrencyType currency) {
    std::string name = EnumName(currency);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.starts_with("c_") ? name.substr(2) : name;
}

/// All that the story pays into the wallet, but for the farm's level, which the farm itself makes good.
std::vector<Transaction> PromisedRewards() {
    std::vector<Transaction> rewards;
    const auto promise = [&](QuestNameLibrary quest, const QuestReward& reward) {
        // A quest without a reward has the amount 0 and must not be expected in the file.
        if (reward.amount == 0 || reward.type == CurrencyType::mq_experience) return;
        rewards.push_back({EnumName(quest), NameInAnalytics(reward.type), reward.amount});
    };
    // Inactive givers count too, as a quest may not be on show yet when the promises are gathered.
    for (const QuestManBasic* giver : FindAllInScenes<QuestManBasic>(Search::IncludeInactive)) {
        if (giver->GetSettings()->mapLevel != 1) continue;  // The Deep Sea's come after this sea's story.
        promise(giver->Details()->name, giver->Details()->reward);
        // The extra reward goes under the same quest name, so one quest can owe two transactions.
        promise(giver->Details()->name, giver->Require<QuestExtraReward>().ExtraReward());
    }
    for (const Ref<ControlPanelController>& panel : RocketController::Instance()->Panels()) {
        for (const Asset<QuestSettings>& quest : panel->LocalData().configs->quests)
            promise(quest->questName, quest->reward);
        // Besides its quests' rewards, each panel owes one unit of its own currency, under the
        // rocket quest's name.
        promise(QuestNameLibrary::MainQuest_Rocket, {panel->Type(), 1});
    }
    return rewards;
}

bool IsARepairUnderWay() {
    return std::ranges::any_of(RocketController::Instance()->Panels(), [](const Ref<ControlPanelController>& panel) {
        return panel->RepairTimeLeft() > TimeSpan();
    });
}

/// A moment at which a quit could strand the story.
struct Moment {
    std::string name;
    std::function<bool()> hasCome;
    /// The game is quit at the first such moment, and then at every so many.
    int every = 1;
    /// How many of the autoplayer's steps into the moment.
    int stepsIn = 0;

    int stepsLasted = 0;
    int timesSeen = 0;
    int quits = 0;

    // Asked once a step, it says yes at most once in an unbroken stretch of the moment, when
    // stepsLasted reaches stepsIn + 1. With stepsIn 6 and every 2, that is the seventh step of the
    // first, third and fifth stretches. timesSeen goes up only on that step, because the || stops
    // before it on the others, so stretches that end too early are not counted. A moment that
    // still holds after a restart goes on with its old count and does not call for a second quit.
    bool CallsForAQuit() {
        stepsLasted = hasCome() ? stepsLasted + 1 : 0;
        if (stepsLasted != stepsIn + 1 || timesSeen++ % every != 0) return false;
        ++quits;
        return true;
    }
};

class PlaythroughOfTheCoralSea : public Journey {
protected:
    std::vector<Transaction> Transactions() const {
        std::vector<Transaction> transactions;
        std::istringstream file(dataFolder.Read("analytics.jsonl"));
        for (std::string line; std::getline(file, line);) {
            const Json entry = ParseJson(line);
            if (entry.contains("transaction"))
                transactions.push_back({entry["source"], entry["transaction"], entry["amount"], entry["total"]});
        }
        return transactions;
    }

    // Follows the bones from zero, so each reported total must be the last one plus the change;
    // bones lost or doubled between two entries show up at the next. The quest rewards are
    // collected on the same pass.
    void ExpectEveryRewardPaidOnce(const std::vector<Transaction>& promised) const {
        std::vector<Transaction> paid;
        double bones = 0;
        for (const Transaction& transaction : Transactions()) {
            if (transaction.currency == "fishbone") {
                // Both figures are reported without their fractions.
                EXPECT_NEAR(transaction.total, bones + transaction.amount, 1) << testing::PrintToString(transaction);
                // Carries on from the reported total rather than a sum of its own, so the rounding
                // of many entries cannot add up.
                bones = transaction.total;
            }
            if (transaction.currency == "mq_farmlevel" || transaction.currency == "mq_experience") continue;
            // Only income whose source is a quest's name counts as a reward; spending and other
            // income are passed over.
            if (transaction.amount > 0 && ParseEnum<QuestNameLibrary>(transaction.source)) paid.push_back(transaction);
        }
        // Order is free but number is not: a reward paid twice leaves one payment unmatched, and
        // an unpaid one leaves a promise unmatched.
        EXPECT_THAT(paid, testing::UnorderedElementsAreArray(promised));
        // The wallet itself must agree with the last total the file gives.
        EXPECT_NEAR(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), bones, 1);
    }

    void ExpectEverythingForSaleToHaveBeenWithinReach() const {
        EXPECT_GE(BlackMarketManager::GetBlackMarketLevel(), 2);
        EXPECT_TRUE(EconomyManager::HasCurrency(CurrencyType::c_bottle_purple));
        for (const char* seller : {"PurchaseGate", "baseType_CoralSeaBase", "units"}) {
            EXPECT_THAT(Transactions(), testing::Contains(testing::Field(&Transaction::source, seller)));
        }
    }

    /// The pace is that of a player who pays nothing: the store was never asked, and no deal or pack paid out.
    void ExpectNothingBoughtFromTheStore() const {
        EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "store-receipts.json"));
        EXPECT_THAT(Transactions(), testing::Not(testing::Contains(testing::Field(&Transaction::source, "IAP_Shop"))));
    }

    void ExpectAGoodPace(std::uint64_t seed) {
        options.seed = seed;
        Start();
        const std::vector<Transaction> promised = PromisedRewards();
        Autoplayer player(*game);
        PacingLog pacing(*game, player, kStory);
        // Serves as log and stopping condition in one. The look comes first, so the step that ends
        // the story is logged too.
        const auto lookOn = [&] {
            pacing.Look();
            return IsStoryOver();
        };
        // When each of the sea's jigsaws opens and is finished, for the pacing notes.
        const auto jigsaws = std::make_shared<std::map<std::pair<Puzzles, PuzzleState>, double>>();
        // The handler shares ownership of the map, which therefore lives as long as the handler
        // does, even beyond this function.
        PuzzleBusSystem::OnPuzzleStateChanged.Add(FindInScenes<PlayerController>(),
                                                  [this, jigsaws](Puzzles kind, PuzzleState state) {
                                                      // try_emplace keeps the first time a state is seen;
                                                      // a later report of the same state changes nothing.
                                                      jigsaws->try_emplace({kind, state}, game->SecondsPlayed());
                                                  });
        EXPECT_NO_THROW(EXPECT_TRUE(player.Play(kLongestStory, lookOn).reached) << player.LastDeed());
        std::cout << "seed " << seed << ": " << pacing.Table();
        for (const Puzzles kind :
             {Puzzles::ShellPuzzle, Puzzles::BottlePuzzle, Puzzles::EnergyPuzzle, Puzzles::TravelPuzzle}) {
            const auto minute = [&](PuzzleState state) {
                const auto at = jigsaws->find({kind, state});
                return at == jigsaws->end() ? std::string("-") : fmt::format("{:.1f}", at->second / kMinute);
            };
            std::cout << fmt::format("{:13} opened at {} min, finished at {} min\n", EnumName(kind),
                                     minute(PuzzleState::InProgress), minute(PuzzleState::Completed));
        }
        // Ends the check here if the last level was never reached, before any figures are read
        // from it.
        ASSERT_TRUE(pacing.levels.contains(kLastLevel));
        player.Play(kSecondsToCollect);
        ExpectEveryRewardPaidOnce(promised);
        ExpectEverythingForSaleToHaveBeenWithinReach();
        ExpectNothingBoughtFromTheStore();

        EXPECT_LT(pacing.firstCatch.value(), 10);
        EXPECT_LT(pacing.firstPurchase.value(), 3 * kMinute);
        // Times are logged in seconds, so 240 comes out as minute 4 and lies within the range.
        EXPECT_THAT(pacing.levels[2].reachedAt / kMinute, IsBetween(3, 6));
        EXPECT_THAT(pacing.levels[4].reachedAt / kMinute, IsBetween(12, 25));
        EXPECT_THAT(pacing.levels[7].reachedAt / kMinute, IsBetween(50, 100));
        for (int number = 1; number <= kLastLevel; ++number) {
            SCOPED_TRACE(fmt::format("level {}", number));
            const PacingLog::Level& level = pacing.levels[number];
            // Medians are judged, so that one unusually slow or quick case does not decide the
            // level.
            EXPECT_THAT(PacingLog::Median(level.fillSeconds), IsBetween(15, 45));
            EXPECT_THAT(PacingLog::Median(level.catchSeconds), IsBetween(0.5, 3));
            // A seed's autoplayer may hunt a level in the lagoon's thinner grounds: a dozen in view still makes a
            // busy screen, and more than thirty a crowded one.
            EXPECT_THAT(PacingLog::Median(level.creaturesInView), IsBetween(12, 30));
            EXPECT_LE(level.mostTripsToAPurchase, 3);
            EXPECT_EQ(level.deaths, 0);
        }
    }
};

TEST_F(PlaythroughOfTheCoralSea, TheStoryIsFinishedAtAGoodPace) {
    ExpectAGoodPace(1);
}

TEST_F(PlaythroughOfTheCoralSea, NoQuitStrandsTheStoryLosesARewardOrPaysOneTwice) {
    constexpr double kSecondsBetweenQuits = 4 * kMinute;
    constexpr double kSecondsClosed = 30;
    std::vector<Moment> moments = {
        {"an open reward",
         [] { return FindInScenes<UIGlobalInfo>(Search::IncludeInactive)->Require<UiView>().IsShown(); }, 2},
        {"a key in flight", [] { return FindInScenes<DivoziStatue>() != nullptr; }, 2, 6},
        {"a cinematic", [] { return FindInScenes<ZoneManager>()->CurrentZone() == ZoneTypes::Tutorial; }, 2, 20},
        {"a repair", IsARepairUnderWay},
    };
    const auto isTimeToStop = [&] {
        // count_if asks all the moments on each step, where any_of would stop at the first yes and
        // leave the others' step counts behind.
        return std::ranges::count_if(moments, &Moment::CallsForAQuit) > 0 || IsStoryOver();
    };

    Start();
    const std::vector<Transaction> promised = PromisedRewards();
    // The condition is read after the restart, so the story's end counts only if it survived being
    // quit and loaded again.
    while (!IsStoryOver()) {
        // A stranded story fails here instead of going round forever.
        ASSERT_LT(game->SecondsPlayed(), kLongestStory);
        // Each round binds a new autoplayer to the game that the last restart left running.
        Autoplayer player(*game);
        player.Play(kSecondsBetweenQuits, isTimeToStop);
        Restart(kSecondsClosed);
    }
    Wait(1);
    ExpectEveryRewardPaidOnce(promised);
    for (const Moment& moment : moments) {
        std::cout << moment.quits << " quits at " << moment.name << '\n';
        // A moment at which the game was never quit would have proved nothing, so it fails the
        // test.
        EXPECT_GT(moment.quits, 0) << moment.name;
    }
}

// A tuning that suits one seed by luck fails on another.
TEST_F(PlaythroughOfTheCoralSea, SoItIsOnASecondSeed) {
    ExpectAGoodPace(2);
}

TEST_F(PlaythroughOfTheCoralSea, SoItIsOnAThirdSeed) {
    ExpectAGoodPace(3);
}

}  // namespace
}  // namespace zarv
