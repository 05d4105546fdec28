#include "driver/autoplayer/gift_taker.h"

#include "engine/core/time.h"

namespace zarv {
namespace {

constexpr double kRestSeconds = 180;
/// The gift's card is in the shop's first screens.
constexpr int kMostScrolls = 6;
/// The shop has a gift in each of its currencies' rows.
constexpr int kMostPresses = 3;

double Now() {
    return Time::Now(Clock::Unscaled);
}

bool IsSeen(const Hands& hands, std::string_view pathEnd) {
    return std::ranges::any_of(hands.Seen(), [&](const ScreenItem& item) { return item.path.ends_with(pathEnd); });
}

}  // namespace

Deed GiftTaker::UsePanel() {
    if (!hands.Button("Shop/Frame/Close")) return {};
    hasLooked = true;
    // The card's label says "COLLECT" only while the gift waits; then a countdown stands in its place.
    // A gift taken is replaced by its countdown as the pop-up that shows it closes; a card that only offers its
    // gift on some other condition is not pressed again and again.
    if (IsSeen(hands, "FreeItem/Buy/Label") && presses < kMostPresses) {
        if (const Deed deed = Press("FreeItem/Buy")) {
            ++presses;
            restUntil = Now() + kRestSeconds;
            return deed;
        }
    }
    if (!IsSeen(hands, "FreeItem/Countdown/Text") && scrolls < kMostScrolls && hands.ScrollToward("FreeItem")) {
        ++scrolls;
        return "looking for the shop's free gift";
    }
    // Nothing to take: the pop-ups' closer shuts the shop.
    restUntil = Now() + kRestSeconds;
    return {};
}

Deed GiftTaker::Pursue() {
    if (Now() < restUntil) return {};
    if (hasLooked && !IsSeen(hands, "ShopButton/Badge")) return {};
    scrolls = 0;
    presses = 0;
    restUntil = Now() + kRestSeconds;
    return Press("ShopButton");
}

}  // namespace zarv
