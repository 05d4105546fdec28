/*
 * Cuts play into stretches that end when the level or the wallet shows progress, and keeps the
 * longest. Begin sets the marks that the first Look compares with; after that, each Look counts
 * the deed and compares with what the one before it stored.
 */
#include "driver/autoplayer/idle_clock.h"

#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// They fill up again with time alone.
bool ComesBackOnItsOwn(CurrencyType type) {
    return type == CurrencyType::c_energy || type == CurrencyType::energy_cargocapacity;
}

}  // namespace

void IdleClock::Begin(double now) {
    since = now;
    deeds.clear();
    // Called for what it stores: changes from before the start must not count as progress.
    HasProgressed();
}

bool IdleClock::Look(double now, const std::string& deed) {
    ++deeds[deed];
    if (!HasProgressed()) return false;
    Close(now);
    return true;
}

void IdleClock::End(double now) {
    Close(now);
}

void IdleClock::Close(double now) {
    if (now - since > longest.seconds) {
        const auto most = std::ranges::max_element(deeds, {}, [](const auto& entry) { return entry.second; });
        longest = {now - since, now, most == deeds.end() ? std::string() : most->first,
                   PlayerController::GetAgentPosition()};
    }
    since = now;
    deeds.clear();
}

bool IdleClock::HasProgressed() {
    bool progressed = std::exchange(level, ExperienceManager::GetCurrentLevel()) != level;
    if (!EconomyManager::Constructed()) return progressed;
    for (const CurrencyType type : EnumValues<CurrencyType>()) {
        const double amount = EconomyManager::GetCurrencyAmount(type);
        const auto [seen, isNew] = wallet.try_emplace(type, amount);
        if (isNew) continue;
        const double before = std::exchange(seen->second, amount);
        // Energy going from 10 to 11 is no progress, but from 11 to 6 it is. The loop runs on
        // after a find, as the remaining amounts must be stored too.
        progressed = progressed || amount < before || (amount > before && !ComesBackOnItsOwn(type));
    }
    return progressed;
}

}  // namespace zarv
