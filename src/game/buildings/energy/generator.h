#pragma once

#include "engine/core/event.h"
#include "engine/core/guid.h"
#include "engine/scene/component.h"

namespace zarv {

/// A production timer: counts a cycle of `GenerationInterval` seconds down, a second at a time on the shared ticker,
/// and reports each step and each cycle that runs out. Its owner decides what a cycle makes, and restores
/// `TimeRemaining` from its own record; the generator saves nothing.
class Generator : public Component {
public:
    static constexpr float c_TickIntervalSeconds = 1.0F;

    void Describe(Fields& fields) override;
    /// Ends the ticker entry, which would otherwise go on calling a destroyed generator.
    void OnDestroy() override;

    /// Starts or resumes the count, and leaves `TimeRemaining` alone. Nothing happens for an interval of 0 or less.
    virtual void StartGeneration();
    /// Pauses the count and sets a whole interval on the clock; before the first start it does nothing at all.
    virtual void StopGeneration();
    /// Reports the present `TimeRemaining`, for a display after the owner changed it.
    virtual void ManuelTimeRemainingUpdated();

    double GenerationInterval() const { return generationInterval; }
    void SetGenerationInterval(double seconds) { generationInterval = seconds; }
    double TimeRemaining() const { return timeRemaining; }
    void SetTimeRemaining(double seconds) { timeRemaining = seconds; }
    bool IsRunning() const { return !_tickerID.IsEmpty() && !paused; }

    /// The time remaining, after every tick and on request.
    Event<double> OnTimeRemainingUpdated;
    Event<> OnGenerationComplete;

private:
    void StartTicker();
    void ResumeTicker();
    void UpdateGenerationTimer();

    double generationInterval = 0;
    double timeRemaining = 0;
    Guid _tickerID;
    bool paused = false;
};

}  // namespace zarv
