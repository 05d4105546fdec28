/*
 * Counts down by frame time from the value given to `Init`, and redraws the text only on every
 * fifth frame.
 */
#include "game/enemies/spawning/displays/spawner_system_timer.h"

#include <algorithm>

#include "game/app/services/time_formatter.h"

namespace zarv {

namespace {

constexpr int kFramesPerRefresh = 5;

}  // namespace

void SpawnerSystemTimer::Init(float seconds) {
    nextUnitRemainingTimer = seconds;
    ShowTime();
}

void SpawnerSystemTimer::OnUpdate() {
    nextUnitRemainingTimer -= Time::Delta();
    if (Time::FrameCount() % kFramesPerRefresh == 0) ShowTime();
}

void SpawnerSystemTimer::ShowTime() const {
    // The counter may run below zero until the next `Init`, but the display stops at 0.
    timerText->SetText(TimeFormatter::FormatUnitTime(std::max(nextUnitRemainingTimer, 0.f)));
}

}  // namespace zarv
