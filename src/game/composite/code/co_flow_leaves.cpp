/*
 * Implements the leaves that call, test, wait and log. Instant leaves return their result straight
 * from RunAtOnce, while the others are coroutines that finish after what they await. The waiting
 * leaves conclude their own run, so each opens with ConcludeItself and passes that mark to exactly
 * one ending, normal or failed.
 */
#include "game/composite/code/co_flow_leaves.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/type_name.h"

namespace zarv::inline Kesra::inline COComposite {
namespace {

// Keeps the divisor in RandomDrift::Step above zero.
constexpr float kQuickestDrift = 0.01f;

// Rejects an empty callback when the node is built, rather than at its first run, and names the
// argument in the error.
template <class Callback>
Callback Required(Callback callback, const char* name) {
    if (!callback) throw ArgumentNullError(name);
    return callback;
}

}  // namespace

COAction::COAction(Callback callback) : action(Required(std::move(callback), "action")) {}

// The plain callback is checked before it is wrapped, since the wrapping lambda would never count
// as empty.
COAction::COAction(Action callback)
    : action([plain = Required(std::move(callback), "action")](const CancellationToken&) { plain(); }) {}

COResult COAction::RunAtOnce(const CancellationToken& token) {
    action(token);
    return COResult::Succeed;
}

COActionAsync::COActionAsync(Callback callback) : action(Required(std::move(callback), "action")) {}

Task<COResult> COActionAsync::OnRunning(CancellationToken token) {
    // An exception from the callback leaves through here, so success is returned only after the
    // work has ended normally.
    co_await action(std::move(token));
    co_return COResult::Succeed;
}

COIf::COIf(std::function<bool()> test) : condition(Required(std::move(test), "condition")) {}

COResult COIf::RunAtOnce(const CancellationToken&) {
    return condition() ? COResult::Succeed : COResult::Failed;
}

COWaitUntil::COWaitUntil(std::function<bool()> test) : condition(Required(std::move(test), "condition")) {
    waitsAlone = FramePoint::Update;
}

Task<COResult> COWaitUntil::OnRunning(CancellationToken token) {
    const RunMark run = ConcludeItself();
    try {
        co_await WaitOfNode(*this, std::move(token));
    } catch (...) {
        // The run is concluded before the rethrow, as the normal ending below is skipped.
        ConcludeInError(run);
        throw;
    }
    co_return Concluded(run, COResult::Succeed);
}

Task<COResult> COWaitSeconds::OnRunning(CancellationToken token) {
    const RunMark run = ConcludeItself();
    try {
        co_await Delay(waitSeconds, Clock::Scaled, std::move(token));
    } catch (...) {
        ConcludeInError(run);
        throw;
    }
    co_return Concluded(run, COResult::Succeed);
}

Task<COResult> COYield::OnRunning(CancellationToken token) {
    const RunMark run = ConcludeItself();
    try {
        co_await WaitOfNode(*this, std::move(token));
    } catch (...) {
        ConcludeInError(run);
        throw;
    }
    co_return Concluded(run, COResult::Succeed);
}

// A lerpSpeed of 0 becomes 0.01 and one of 5 becomes 1.
RandomDrift::RandomDrift(float min, float max, float lerpSpeed, float nextRandomTime)
    : min(min), max(max), lerpSpeed(std::clamp(lerpSpeed, kQuickestDrift, 1.f)), nextRandomTime(nextRandomTime) {}

float RandomDrift::Step() {
    if (nextDrawAt < Time::Now()) {
        target = Random::Range(min, max);
        nextDrawAt = Time::Now() + nextRandomTime;
    }
    // Moves by a share of the distance left: a 0.02 s frame with lerpSpeed 0.5 covers 0.04 of it,
    // so steps shrink near the target.
    current = Lerp(current, target, Time::Delta() / lerpSpeed);
    return current;
}

COFloatLerpRandom::COFloatLerpRandom(float min, float max, float lerpSpeed, std::function<void(float)> onChanged,
                                     float nextRandomTime)
    : drift(min, max, lerpSpeed, nextRandomTime), onChanged(std::move(onChanged)) {}

void COFloatLerpRandom::Perform() {
    const float value = drift.Step();
    if (onChanged) onChanged(value);
}

void COLog::Perform() {
    Log::Write(LogLevel::Info, logMessage);
}

CODebug::CODebug(COObject* target, std::string message) {
    if (!target) return;
    if (message.empty()) message = TypeName(typeid(*target));
    // The message is captured by copy, because the handler runs after this constructor has
    // returned.
    target->OnResultChanged.Add(this,
                                [message](COResult result) { Log::Info("{} result changed to {}", message, result); });
}

}  // namespace zarv::inline Kesra::inline COComposite
