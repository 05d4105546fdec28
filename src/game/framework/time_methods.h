#pragma once

#include "engine/async/wait.h"
#include "engine/scene/object.h"

namespace zarv::inline Calvane::inline Utilities {

/// Holds the cancellation sources of an object's delays. It cancels them when the object is destroyed and whenever any
/// scene unloads, be it the object's own or not.
class ActiveToken final : public Component {
public:
    ~ActiveToken() override { CancelTokens(); }

    void Init();
    void AddToken(CancellationSource source) { tokenSources.push_back(std::move(source)); }
    void CancelTokens();

    void OnDestroy() override { CancelTokens(); }

private:
    std::vector<CancellationSource> tokenSources;
};

/// Fire-and-forget delays, each tied to an object (see `ActiveToken`) or to a token. With neither, nothing cancels it,
/// so its action must not capture what may die first. Any action may be empty.
class TimeMethods {
public:
    using Tick = std::function<void(float countedSeconds)>;

    /// After the next late update.
    static void ExecuteNextFrame(Action action);
    static FrameWait WaitForOneFrame() { return Yield(FramePoint::AfterLateUpdate); }

    static void CallMethodWithDelay(Action action, float delay, Ref<Object> cancelWith = {},
                                    bool ignoreTimeScale = false);
    static void CallMethodWithDelay(Action action, float delay, std::same_as<bool> auto ignoreTimeScale,
                                    CancellationToken token = {}) {
        CallAfter(std::move(action), delay, ignoreTimeScale ? Clock::Unscaled : Clock::Scaled, token).Forget();
    }

    static void CallMethodRealtime(Action action, float delay, Ref<Object> cancelWith = {});
    static void CallMethodRealtime(Action action, float delay, CancellationToken token);

    static void CallMethodContinuously(Action action, float timePeriod, Ref<Object> cancelWith = {});

    /// Ticks after each period of scaled time until `totalTime` is counted, then finishes. With nothing to count it
    /// finishes within the call.
    static void Countdown(Action onFinish, Tick onTick, float totalTime, float timePeriod, bool callOnStart = false,
                          Ref<Object> cancelWith = {});
    static void Countdown(Action onFinish, Tick onTick, float totalTime, float timePeriod, bool callOnStart,
                          CancellationToken token);

    /// For no object, the token that never cancels.
    static CancellationToken CreateToken(Ref<Object> object);

private:
    static Task<> CallAfter(Action action, float delay, Clock clock, CancellationToken token);
};

}  // namespace zarv::inline Calvane::inline Utilities
