/*
 * Times a warning sign with two independent delays, one to light it and one to put it out.
 */
#include "game/enemies/core/attack_danger_sign.h"

#include "engine/async/wait.h"

namespace zarv {

void AttackDangerSign::ShowDanger(float totalDuration, CancellationToken token) {
    constexpr float kLitSeconds = 1;
    GetObject().SetActive(false);
    // A strike in 3 seconds lights the sign after 2; one in 0.4 seconds clamps to no delay.
    Run(SetShownAfter(std::max(totalDuration - kLitSeconds, 0.f), true, std::move(token)));
    // Takes no token, so a sign already lit still goes out after a cancel.
    Run(SetShownAfter(totalDuration, false, {}));
}

Task<> AttackDangerSign::SetShownAfter(float seconds, bool shown, CancellationToken token) {
    co_await Delay(seconds, Clock::Scaled, token);
    GetObject().SetActive(shown);
}

}  // namespace zarv
