/*
 * Runs actions later as coroutines that nobody awaits: a call starts one and lets go of its task.
 * Calls that take an object first trade it for a token. The source of that token sits in a
 * component on the object, through which the waits tied to the object are cancelled together.
 */
#include "game/framework/time_methods.h"

#include "engine/scene/scene.h"

namespace zarv::inline Calvane::inline Utilities {
namespace {

Task<> CallAfterLateUpdate(Action action) {
    co_await TimeMethods::WaitForOneFrame();
    if (action) action();
}

// Waits first, so the first call comes one period after the start. The loop has no end of its own
// and relies on the token to stop it.
Task<> Repeat(Action action, float period, CancellationToken token) {
    while (true) {
        co_await Delay(period, Clock::Scaled, token);
        if (action) action();
    }
}

Task<> CountDown(Action onFinish, TimeMethods::Tick onTick, float totalTime, float period, bool callOnStart,
                 CancellationToken token) {
    if (callOnStart && onTick) onTick(0);
    // Counts whole periods, not measured time: a total of 2.5 with a period of 1 ticks at 1, 2 and
    // 3, then finishes. The period must be above zero, or the count never gets there.
    for (float counted = 0; counted < totalTime;) {
        co_await Delay(period, Clock::Scaled, token);
        counted += period;
        if (onTick) onTick(counted);
    }
    if (onFinish) onFinish();
}

}  // namespace

void ActiveToken::Init() {
    // Runs again for each new token, so the old subscription goes first to keep a single one.
    Scenes::OnUnloaded.RemoveAll(this);
    Scenes::OnUnloaded.Add(this, &ActiveToken::CancelTokens);
}

void ActiveToken::CancelTokens() {
    // Empties the list before cancelling, so whatever a cancellation sets off can add or cancel
    // tokens without disturbing this loop.
    for (CancellationSource& source : std::exchange(tokenSources, {})) source.Cancel();
}

void TimeMethods::ExecuteNextFrame(Action action) {
    CallAfterLateUpdate(std::move(action)).Forget();
}

void TimeMethods::CallMethodWithDelay(Action action, float delay, Ref<Object> cancelWith, bool ignoreTimeScale) {
    CallMethodWithDelay(std::move(action), delay, ignoreTimeScale, CreateToken(cancelWith));
}

void TimeMethods::CallMethodRealtime(Action action, float delay, Ref<Object> cancelWith) {
    CallMethodRealtime(std::move(action), delay, CreateToken(cancelWith));
}

void TimeMethods::CallMethodRealtime(Action action, float delay, CancellationToken token) {
    CallAfter(std::move(action), delay, Clock::Real, token).Forget();
}

void TimeMethods::CallMethodContinuously(Action action, float timePeriod, Ref<Object> cancelWith) {
    Repeat(std::move(action), timePeriod, CreateToken(cancelWith)).Forget();
}

void TimeMethods::Countdown(Action onFinish, Tick onTick, float totalTime, float timePeriod, bool callOnStart,
                            Ref<Object> cancelWith) {
    Countdown(std::move(onFinish), std::move(onTick), totalTime, timePeriod, callOnStart, CreateToken(cancelWith));
}

void TimeMethods::Countdown(Action onFinish, Tick onTick, float totalTime, float timePeriod, bool callOnStart,
                            CancellationToken token) {
    CountDown(std::move(onFinish), std::move(onTick), totalTime, timePeriod, callOnStart, token).Forget();
}

CancellationToken TimeMethods::CreateToken(Ref<Object> object) {
    if (!object) return {};
    ActiveToken* holder = object->Find<ActiveToken>();
    if (!holder) holder = &object->Add<ActiveToken>();
    const CancellationSource source;
    holder->Init();
    holder->AddToken(source);
    return source.Token();
}

Task<> TimeMethods::CallAfter(Action action, float delay, Clock clock, CancellationToken token) {
    co_await Delay(delay, clock, token);
    if (action) action();
}

}  // namespace zarv::inline Calvane::inline Utilities
