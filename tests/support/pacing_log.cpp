/*
 * Turns a run of the autoplayer into pacing figures for each level. Catches and deaths arrive
 * through events; the rest is worked out in Look, which compares the stomach, wallet and clock
 * with the values kept from the look before. Figures go to the level on show at that moment, whose
 * entry is made on first use. Table and Pastimes format what has been gathered.
 */
#include "support/pacing_log.h"

#include <cctype>
#include <ranges>
#include <sstream>

#include "driver/autoplayer/wishes.h"
#include "engine/camera/camera.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/player_events.h"
#include "game/app/levels/base_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/stats/stat_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/player/controller/player_controller.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {
namespace {

/// A stomach that is sold with at least this share of it in use makes a trip.
constexpr double kFullShare = 0.8;
/// Within this of a base, a smaller stomach is a sale; elsewhere a gatherer bot took its share.
constexpr float kAtABase = 8;

bool IsAtABase() {
    const Vec3 creature = PlayerController::GetAgentPosition();
    return std::ranges::any_of(FindAllInScenes<BaseManager>(), [&creature](const BaseManager* base) {
        const Vec3 place = base->GetTransform().Position();
        // Only x and z are compared, so a difference in height does not count.
        return glm::distance(Vec2(place.x, place.z), Vec2(creature.x, creature.z)) < kAtABase;
    });
}
/// The catching speed at which a catch takes its kind's base duration.
constexpr double kReferenceSpeed = 16;

int CreaturesInView() {
    return static_cast<int>(std::ranges::count_if(FindAllInScenes<BaseEnemyController>(), [](const auto* creature) {
        const Vec3 point = Camera::Main()->WorldToViewportPoint(creature->Position());
        // The screen spans 0 to 1 in both viewport axes, and a positive z rules out what lies
        // behind the camera.
        return creature->IsActive() && point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
    }));
}

bool CanAffordSomething() {
    std::vector<Wish> wishes;
    ListWishes(wishes);
    return std::ranges::any_of(wishes, [](const Wish& wish) {
        return !wish.costs.empty() && EconomyManager::HasEnoughCurrencies(wish.costs);
    });
}

std::string Minutes(double seconds) {
    // Rounds before splitting, so the seconds never show as 60: 119.6 becomes 120 and prints as
    // "2:00".
    const auto whole = std::lround(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

/// A deed without the names in it: "hunting WhaleLava" and "starting a batch at the MeltingField" are "hunting" and
/// "starting a batch", and every button press is "pressing".
std::string KindOfDeed(const std::string& deed) {
    if (deed.starts_with("pressing")) return "pressing";
    std::string kind;
    std::istringstream words(deed);
    for (std::string word; words >> word;) {
        if (std::isupper(static_cast<unsigned char>(word.front())) || word == "at") break;
        kind += kind.empty() ? word : " " + word;
    }
    // A deed whose first word is capitalised or "at" leaves `kind` empty and is kept whole.
    return kind.empty() ? deed : kind;
}

}  // namespace

// The clock and wallet as they stand now are the baseline, so money held beforehand is not counted
// as earned.
PacingLog::PacingLog(const Driver& driver, const Autoplayer& player, std::vector<std::string> questNames,
                     CurrencyType money)
    : driver(driver),
      player(player),
      questNames(std::move(questNames)),
      money(money),
      start(driver.SecondsPlayed()),
      bones(EconomyManager::GetCurrencyAmount(money)) {
    EventManager::Enemy::OnEnemyDead.Add(this, [this](EnemyType type, bool) { OnCatch(type); });
    EventManager::Player::OnPlayerDead.Add(this, [this] {
        ++CurrentLevel().deaths;
        // With the load at 0 the next look cannot see a drop, so a stomach emptied by death is not
        // taken for a sale.
        load = 0;
    });
}

void PacingLog::Look() {
    // The time since the previous look goes wholly to the deed that the player names now; the
    // first look counts from the log's creation.
    const double elapsed = Now() - std::exchange(lastLook, Now());
    Level& level = CurrentLevel();
    level.secondsDoing[KindOfDeed(player.LastDeed())] += elapsed;
    if (player.LastDeed().starts_with("hunting")) {
        huntedSeconds += elapsed;
        level.creaturesInView.push_back(CreaturesInView());
    }
    // The stomach comes before the wallet: a sale first adds its trip to the count, and the money
    // from it may then reset that count. The other way round, the trip that made a purchase
    // affordable would be counted towards the next one.
    NoteStomach();
    NoteWallet();
    for (const std::string& name : questNames) {
        if (!questsCompletedAt.contains(name) && Autoplayer::QuestCompleted(name)()) questsCompletedAt[name] = Now();
    }
}

PacingLog::Level& PacingLog::CurrentLevel() {
    // try_emplace leaves an existing entry alone, so `reachedAt` keeps the time at which the level
    // was first seen.
    return levels.try_emplace(ExperienceManager::GetShowingLevel(), Level{.reachedAt = Now()}).first->second;
}

void PacingLog::OnCatch(EnemyType type) {
    if (!firstCatch) firstCatch = Now();
    const EnemyConfigs& kind = *EnemyExtensions::GetEnemyCollection()->GetEnemy(type);
    // Other levels' prey and special prey still set `firstCatch`, but stay out of the catch times.
    if (kind.enemyLevel != ExperienceManager::GetCurrentLevel() || kind.isSpecialEnemy) return;
    // The time shrinks as the speed grows: a base duration of 3 s at speed 32 gives 3 * 16 / 32 =
    // 1.5 s.
    CurrentLevel().catchSeconds.push_back(kind.specialConfigs.caughtDuration * kReferenceSpeed /
                                          StatManager::GetStatByName(StatName::CatchingSpeed).Value());
}

void PacingLog::NoteStomach() {
    const int before = std::exchange(load, CapacityManager::CurrentCapacity());
    if (load >= before || !IsAtABase()) return;
    // Any sale restarts the hunting clock, even one too small to count as a trip, so a fill time
    // covers only the hunting since the last sale.
    const double hunted = std::exchange(huntedSeconds, 0);
    // With a capacity of 50 the threshold is 40: selling 39 is no trip, selling 40 is.
    if (before < CapacityManager::MaxCapacity() * kFullShare) return;
    Level& level = CurrentLevel();
    level.fillSeconds.push_back(hunted);
    ++level.trips;
    level.mostTripsToAPurchase = std::max(level.mostTripsToAPurchase, ++tripsWithNothingToBuy);
}

void PacingLog::NoteWallet() {
    const double before = std::exchange(bones, EconomyManager::GetCurrencyAmount(money));
    // Only the net change since the last look is seen: a fall marks a purchase, a rise counts as
    // earnings.
    if (bones < before && !firstPurchase) firstPurchase = Now();
    if (bones <= before) return;
    CurrentLevel().bonesEarned += bones - before;
    if (CanAffordSomething()) tripsWithNothingToBuy = 0;
}

double PacingLog::Median(std::vector<double> values) {
    std::ranges::sort(values);
    // An even count gives the upper of the two middle values, so 1, 2, 3, 4 gives 3; an empty list
    // gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string PacingLog::Pastimes() const {
    constexpr std::size_t kShown = 5;
    std::string lines;
    for (const auto& [number, level] : levels) {
        std::vector<std::pair<std::string, double>> deeds(level.secondsDoing.begin(), level.secondsDoing.end());
        std::ranges::sort(deeds, std::greater{}, &std::pair<std::string, double>::second);
        double total = 0;
        for (const auto& [deed, seconds] : deeds) total += seconds;
        // Besides avoiding a division by zero, this ensures that at least one deed is printed, so
        // the character replaced below is its trailing comma.
        if (total <= 0) continue;
        lines += fmt::format("level {:2}:", number);
        for (const auto& [deed, seconds] : deeds | std::views::take(kShown))
            lines += fmt::format(" {} {:.0f}%,", deed, 100 * seconds / total);
        lines.back() = '\n';
    }
    return lines;
}

std::string PacingLog::Table() const {
    // A first catch or purchase that never came prints as zero, whereas an uncompleted quest
    // prints "never".
    std::string table = fmt::format("first catch {:.1f} s, first purchase {}\n", firstCatch.value_or(0),
                                    Minutes(firstPurchase.value_or(0)));
    table += "level  reached  trips  to buy  fill s  catch s  in view  deaths    bones\n";
    for (const auto& [number, level] : levels) {
        table +=
            fmt::format("{:5} {:>8} {:6} {:7} {:7.0f} {:8.1f} {:8.0f} {:7} {:8.0f}\n", number, Minutes(level.reachedAt),
                        level.trips, level.mostTripsToAPurchase, Median(level.fillSeconds), Median(level.catchSeconds),
                        Median(level.creaturesInView), level.deaths, level.bonesEarned);
    }
    for (const std::string& name : questNames) {
        const auto done = questsCompletedAt.find(name);
        table += fmt::format("{:17} {:>7}\n", name, done == questsCompletedAt.end() ? "never" : Minutes(done->second));
    }
    return table;
}

}  // namespace zarv
