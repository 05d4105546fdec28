/*
 * Sends the state of the player's upgrades at four moments: a level gained, a death, a stretch of
 * time played and experience earned. Each entry point supplies a suffix for the event names and a
 * few parameters describing the moment, and `SendProgression` reads the upgrade levels and sends
 * the events. Without a context for sending, nothing goes out.
 */
#include "engine/core/strings.h"
#include "game/app/analytics/analytics_context.h"
#include "platform/publisher/publisher_core.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::RAnalytics {

// A snapshot of every upgrade, as five events. A level goes out as the type that its dashboard column has.
namespace {

using enum BlackMarketUpgradeType;

// Shared by the completed and the started call, so both name the same kind of progress.
constexpr std::string_view kLevelId = "level";

// The casts set the type on the wire: a level of 3 leaves as the integer 3 for `swim_speed`, as
// the double 3.0 for `tentacle_count` and as the text "3" for `health`.
EventParams MainUpgrades(const Context& context) {
    const auto level = [&context](UpgradeType type) { return context.LevelOf(type); };
    return {{"catching_speed", level(UpgradeType::CatchingSpeed)},
            {"swim_speed", level(UpgradeType::MoveSpeed)},
            {"stomach_capacity", double(level(UpgradeType::CargoCapacity))},
            {"tentacle_length", double(level(UpgradeType::CatchingRadius))},
            {"tentacle_count", double(level(UpgradeType::CatchingTentacles))},
            {"health", std::to_string(level(UpgradeType::HP))}};
}

// `suffix` ends each event name, so "death" gives "main_progression_by_death". The context is
// checked here, although `Send` checks it too, because the levels are read from it first.
void SendProgression(const std::string& suffix, const EventParams& base) {
    const Context* context = Context::ForSending();
    if (!context) return;
    const auto level = [context](BlackMarketUpgradeType type) { return context->DetailsOf(type).currentUpgradeLevel; };
    // The market's own level is part of the details of each upgrade in it; here it is read from
    // the Aquaman entry.
    const EventParams black{{"black_market_level", context->DetailsOf(Aquaman).marketLevel},
                            {"black_market_aquaman", level(Aquaman)},
                            {"black_market_cargo", double(level(Cargo))},
                            {"black_market_freshMeat", double(level(FreshMeat))},
                            {"black_market_ironfist", double(level(IronFist))},
                            {"black_market_greedy", std::to_string(level(Greedy))},
                            {"black_market_shield", std::to_string(level(Shield))}};
    const EventParams pink{{"pink_market_freezer", level(Freezer)},
                           {"pink_market_regeneration", level(Regeneration)},
                           {"pink_market_hunger", level(Hunger)},
                           {"pink_market_gluttony", double(level(Gluttony))},
                           {"pink_market_longtentacles", double(level(LongTentacles))}};
    const EventParams green{{"green_market_hyperactive", level(HyperActive)},
                            {"green_market_strongbody", level(StrongBody)},
                            {"green_market_recovery", double(level(Recovery))}};
    const EventParams deep{{"deep_market_cooling", level(Cooling)},
                           {"deep_market_coolingcapacity", level(CoolingCapacity)},
                           {"deep_market_lavaclaws", double(level(LavaClaws))},
                           {"deep_market_starving", double(level(Starving))},
                           {"deep_market_luckyxp", double(level(LuckyXp))}};

    // `base` is copied before anything is appended, so one market's keys do not run on into the
    // next event.
    Send("main_progression_by_" + suffix, EventParams(base).Append(MainUpgrades(*context)));
    Send("blackmarket_progression_by_" + suffix, EventParams(base).Append(black));
    Send("pinkmarket_progression_by_" + suffix, pink);
    Send("greenmarket_progression_by_" + suffix, EventParams(base).Append(green));
    Send("deepmarket_progression_by_" + suffix, EventParams(base).Append(deep));
}

}  // namespace

// The level calls and `OnLevelCompleted` do not pass through `Send`, so this check is what keeps
// them quiet while sending is off. With the player at level 5 it reports 5 as completed, sends the
// snapshot with `completed_level` 5, then reports 6 as started.
void Player::MainProgressionByLevel() {
    const Context* context = Context::ForSending();
    if (!context) return;
    const int completed = context->PlayerLevel();
    PublisherServices::Analytics().LevelCompleted(completed, kLevelId);
    PublisherCore::OnLevelCompleted.Invoke();
    SendProgression("level", {{"completed_level", completed}});
    PublisherServices::Analytics().LevelStarted(completed + 1, kLevelId);
}

void Player::MainProgressionByDeath(const MemberName& enemyType) {
    // The context is needed here already, for the `player_level` parameter.
    if (const Context* context = Context::ForSending()) {
        SendProgression("death", {{"enemy_name", ToLower(enemyType.text)}, {"player_level", context->PlayerLevel()}});
    }
}

void Player::MainProgressionByTime(int minutes) {
    // No check is needed before this call, since the parameter does not come from the context and
    // `SendProgression` makes its own.
    SendProgression("time", {{"cumulative_time_spent", minutes}});
}

void Player::MainProgressionByEXP(int experience) {
    SendProgression("exp", {{"earned_exp", experience}});
}

}  // namespace zarv::RAnalytics
