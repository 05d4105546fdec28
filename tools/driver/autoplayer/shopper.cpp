#include "driver/autoplayer/shopper.h"

#include "driver/autoplayer/hunter.h"
#include "driver/autoplayer/mechanic.h"
#include "engine/core/time.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

/// What lies this far away feels twice as dear.
constexpr float kDoublingDistance = 45;
constexpr float kAtTheCounter = 1.2f;
/// A counter whose button has not come up this long after the creature got there is left alone for a while: its offer
/// shows as the creature comes in, and one that a video or a pop-up took away comes back only on another way in.
constexpr double kPatienceSeconds = 5;
constexpr double kShunSeconds = 120;

double Now() {
    return Time::Now(Clock::Unscaled);
}

bool IsInBones(const CurrencyAmount& cost) {
    return cost.currencyType == CurrencyType::c_fishbone;
}

/// Only fish bones can be saved for: the rarer currencies come when they come. A counter in the other sea waits.
bool IsWithinReach(const Wish& wish) {
    if (wish.counter.place && !Hunter::CanSwimTo(*wish.counter.place)) return false;
    return std::ranges::all_of(wish.costs, [](const CurrencyAmount& cost) {
        return IsInBones(cost) || EconomyManager::HasEnoughCurrency(cost.currencyType, cost.currencyValue);
    });
}

double FeltPrice(const Wish& wish) {
    const auto bones = std::ranges::find_if(wish.costs, IsInBones);
    const Vec3 here = PlayerController::GetAgentPosition();
    const float way = FlatDistance(here, wish.counter.place.value_or(here));
    return bones == wish.costs.end() ? 0 : bones->currencyValue * wish.reluctance * (1 + way / kDoublingDistance);
}

/// As the counters' buttons judge it, to the last fraction: the wallet forgives a hair's shortfall, but an upgrade's
/// button with 59.94 bones for a price of 60 opens the top-up instead, and pressing it again gets nowhere.
bool IsAffordable(const Wish& wish) {
    return std::ranges::all_of(wish.costs, [](const CurrencyAmount& cost) {
        return EconomyManager::GetCurrencyAmount(cost.currencyType) >= cost.currencyValue;
    });
}

}  // namespace

const std::vector<Wish>& Shopper::Wishes() {
    // Nothing in the game changes while no frame runs.
    const std::pair now(hands.Looks(), Time::FrameCount());
    if (wishesListedAt != now) {
        ListWishes(wishes);
        wishesListedAt = now;
    }
    return wishes;
}

std::optional<Wish> Shopper::DueWish() {
    if (Mechanic::IsSavingUp()) return std::nullopt;
    // Pointed at, not copied: only the one chosen is kept.
    std::vector<const Wish*> reachable;
    for (const Wish& wish : Wishes()) {
        const auto shun = shunnedUntil.find(wish.button);
        if (shun != shunnedUntil.end() && Now() < shun->second) continue;
        if (IsWithinReach(wish)) reachable.push_back(&wish);
    }
    auto choice = std::ranges::find_if(reachable, [this](const Wish* wish) {
        return chosen && wish->button == chosen->button && wish->counter.panel == chosen->counter.panel;
    });
    if (choice == reachable.end())
        choice = std::ranges::min_element(reachable, {}, [](const Wish* wish) { return FeltPrice(*wish); });
    chosen = choice != reachable.end() && IsAffordable(**choice) ? std::optional(**choice) : std::nullopt;
    return chosen;
}

Deed Shopper::UsePanel() {
    for (const std::string_view panel : {"Upgrades", "MarketPanel", "FarmPanel"}) {
        if (hands.Button(fmt::format("{}/Close", panel))) return BuyIn(panel);
    }
    return {};
}

Deed Shopper::BuyIn(std::string_view panel) {
    const std::optional<Wish> wish = DueWish();
    if (!wish || wish->counter.panel != panel) return Press(fmt::format("{}/Close", panel));
    if (const Deed deed = Press(fmt::format("{}/{}", panel, wish->button))) {
        chosen.reset();
        return deed;
    }
    if (!hands.ScrollToward(wish->button.substr(0, wish->button.find('/')))) hands.Rest();
    return fmt::format("looking for {} in {}", wish->button, panel);
}

Deed Shopper::Pursue() {
    const std::optional<Wish> wish = DueWish();
    if (!wish) return {};
    const Counter& counter = wish->counter;
    if (const Deed deed = Press(counter.opener.empty() ? wish->button : counter.opener)) {
        arrivedAt.reset();
        return deed;
    }
    if (!counter.place) return {};
    if (FlatDistance(PlayerController::GetAgentPosition(), *counter.place) >= kAtTheCounter) {
        arrivedAt.reset();
    } else if (!arrivedAt) {
        arrivedAt = Now();
    } else if (Now() - *arrivedAt > kPatienceSeconds) {
        shunnedUntil[wish->button] = Now() + kShunSeconds;
        chosen.reset();
        arrivedAt.reset();
        return {};
    }
    hands.SwimToward(*counter.place, kAtTheCounter);
    return fmt::format("going for {}", wish->button);
}

}  // namespace zarv
