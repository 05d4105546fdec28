/*
 * Runs the nodes of a scripted sequence and keeps their state. `Run` is the way in: it registers
 * for cancellation, calls the virtual `OnRunning` and records how that ended. Cancelling sets the
 * state at once through `OnCompositeTerminated`, before the coroutine has unwound, so a new run
 * may overlap the end of an old one.
 */
#include "game/composite/scene/composite_object.h"

#include <cctype>

namespace zarv::inline Kesra::inline Engine::inline Composite {

std::string NamingExtension::SpaceBeforeUpper(std::string_view text) {
    // The range test lets the loop look one past the end, and the cast is needed because
    // `std::isupper` is undefined for negative values.
    const auto isUpper = [&](std::size_t at) {
        return at < text.size() && std::isupper(static_cast<unsigned char>(text[at]));
    };
    const auto isLower = [&](std::size_t at) {
        return at < text.size() && std::islower(static_cast<unsigned char>(text[at]));
    };
    std::string spaced;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A space goes before a capital that follows a small letter, or that ends a row of
        // capitals and starts a word: "PlayHUDSound" becomes "Play HUD Sound". A capital after a
        // digit gets none.
        if (at > 0 && isUpper(at) && (isLower(at - 1) || (isUpper(at - 1) && isLower(at + 1)))) spaced += ' ';
        spaced += text[at];
    }
    return spaced;
}

void CompositeAutoNaming::Validate() {
    // Only the default name is replaced, so a name given by content stays.
    if (autoNameComposite && GetObject().Name() == "Object") GetObject().SetName(GetCompositeName());
}

CompositeAlreadyRunningException::CompositeAlreadyRunningException(const CompositeObject& node)
    : InvalidOperationError(
          fmt::format("{} - {} was already running!", node.GetObject().Name(), FullTypeName(typeid(node)))),
      compositeObject(node) {}

Task<CompositeResult> CompositeObject::Run(CancellationToken token) {
    // Thrown before anything changes, so the run in progress is not disturbed.
    if (state == CompositeResult::Running) throw CompositeAlreadyRunningException(*this);
    // If run 1 is cancelled and run 2 starts before it unwinds, run 1 finds the count at 2 and
    // leaves the state and registration of run 2 alone.
    const int run = ++runCount;
    registration = token.Register([this] { OnCompositeTerminated(); });
    state = CompositeResult::Running;

    // A cancelled run unwinds a frame later, when the next one may already have started.
    const auto endAs = [&](CompositeResult result) { return run == runCount ? SetState(result) : result; };
    try {
        // A run that returns normally after a cancel replaces `Cancelled` with its own result,
        // unless a newer run has begun.
        co_return endAs(co_await OnRunning(std::move(token)));
    } catch (const zarv::Cancelled&) {
        endAs(CompositeResult::Cancelled);
        throw;
    } catch (...) {
        endAs(CompositeResult::Failed);
        throw;
    }
}

CompositeResult CompositeObject::SetState(CompositeResult newState) {
    // A finished run must not be marked `Cancelled` by a later cancel of its token.
    if (newState != CompositeResult::Running) DisposeRunningRegistrationToken();
    return state = newState;
}

std::vector<Ref<CompositeObject>> CompositeObject::FindChildNodes() const {
    std::vector<Ref<CompositeObject>> nodes;
    for (const Transform* child : GetTransform().Children()) {
        auto* node = child->Find<CompositeObject>();
        // Only direct children count, and the switch is read at the time of the call.
        if (node && child->GetObject().ActiveSelf()) nodes.emplace_back(node);
    }
    return nodes;
}

Task<CompositeResult> InstantAction::OnRunning(CancellationToken) {
    // Runs inside the call, without looking at the token. An error it throws reaches the handlers
    // in `Run`, which mark the node `Failed`.
    Perform();
    return Completed(CompositeResult::Succeed);
}

Task<CompositeResult> IfCondition::OnRunning(CancellationToken) {
    // A false condition is an ordinary `Failed` result, not an exception.
    return Completed(Condition() ? CompositeResult::Succeed : CompositeResult::Failed);
}

Task<CompositeResult> WaitUntilCondition::OnRunning(CancellationToken token) {
    co_await Until([this] { return Condition(); }, std::move(token));
    co_return CompositeResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite
