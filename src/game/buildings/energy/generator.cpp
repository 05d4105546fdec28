/*
 * Counts a cycle down one second per tick, reporting each step and then the end. The first start
 * creates the ticker entry; later stops and starts only pause and resume it, so an empty
 * `_tickerID` means never started.
 */
#include "game/buildings/energy/generator.h"

#include "game/app/services/ticker.h"

namespace zarv {

void Generator::Describe(Fields& fields) {
    fields("GenerationInterval", generationInterval)("TimeRemaining", timeRemaining);
}

void Generator::OnDestroy() {
    if (!_tickerID.IsEmpty()) Ticker::Stop(std::exchange(_tickerID, {}));
}

void Generator::StartGeneration() {
    if (generationInterval <= 0) return;
    _tickerID.IsEmpty() ? StartTicker() : ResumeTicker();
}

void Generator::StopGeneration() {
    if (_tickerID.IsEmpty()) return;
    Ticker::Pause(_tickerID);
    paused = true;
    timeRemaining = generationInterval;
}

void Generator::ManuelTimeRemainingUpdated() {
    OnTimeRemainingUpdated.Invoke(timeRemaining);
}

void Generator::StartTicker() {
    _tickerID = Ticker::Schedule(c_TickIntervalSeconds, this, &Generator::UpdateGenerationTimer);
    paused = false;
}

void Generator::ResumeTicker() {
    if (!paused) return;
    Ticker::Resume(_tickerID);
    paused = false;
}

void Generator::UpdateGenerationTimer() {
    // A pause lets the second under way still tick; the clock already shows a whole interval then.
    if (paused) return;
    timeRemaining -= 1;
    OnTimeRemainingUpdated.Invoke(timeRemaining);
    if (timeRemaining > 0) return;
    // Stopping comes first so that a listener may call `StartGeneration` for the next cycle; the
    // other way round, this stop would pause the count just restarted.
    StopGeneration();
    OnGenerationComplete.Invoke();
}

}  // namespace zarv
