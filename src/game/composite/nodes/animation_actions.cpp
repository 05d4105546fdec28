/*
 * Describes, names and runs the animation nodes. PlayAnimation hands its cue to PlayCue and turns
 * the answer into a result; CrossFade reuses all of that and only exposes the fade length, whose
 * presence in the cue selects fading. TriggerAnimation has no wait and shares only the naming
 * helper.
 */
#include "game/composite/nodes/animation_actions.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

namespace {

/// Animators tend to sit on objects of one name, so the parent's is given too.
std::string AnimatorPath(const Animator& animator, std::string_view suffixUnderParent = {}) {
    // An animator without a parent gives its bare name, and the suffix is dropped too.
    const Transform* parent = animator.GetTransform().Parent();
    if (!parent) return animator.GetObject().Name();
    return fmt::format("{}/{}{}", parent->GetObject().Name(), animator.GetObject().Name(), suffixUnderParent);
}

}  // namespace

void PlayAnimation::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("animator", cue.animator)("layerIndex", cue.layerIndex)("stateName", cue.stateName);
    fields("waitComplete", cue.waitComplete)("failIfNotFound", failIfNotFound);
}

std::string PlayAnimation::GetCompositeName() const {
    if (!cue.animator) return CompositeObject::GetCompositeName();
    // A set transition decides the wording, just as it decides in PlayCue between fading and
    // cutting in. State "Idle" on "Body" under "Enemy" reads "Play Idle Animation in Enemy/Body
    // Animator".
    const std::string deed =
        cue.transitionDuration ? "Cross Fade " + cue.stateName : "Play " + cue.stateName + " Animation";
    return fmt::format("{} in {}{}", deed, AnimatorPath(*cue.animator, " Animator"),
                       cue.waitComplete ? " and Wait Complete" : "");
}

Task<CompositeResult> PlayAnimation::OnRunning(CancellationToken token) {
    // PlayCue gets a copy of the cue, so a later change to the node's fields doesn't reach a run
    // under way.
    const bool found = co_await PlayCue(cue, std::move(token));
    // A missing state fails the node only when `failIfNotFound` is set; by default the tree goes
    // on as if it had played.
    co_return found || !failIfNotFound ? CompositeResult::Succeed : CompositeResult::Failed;
}

void CrossFade::Describe(Fields& fields) {
    PlayAnimation::Describe(fields);
    fields("transitionDuration", cue.transitionDuration);
}

void TriggerAnimation::Describe(Fields& fields) {
    InstantAction::Describe(fields);
    fields("animator", animator)("trigger", trigger);
}

std::string TriggerAnimation::GetCompositeName() const {
    return animator ? fmt::format("Trigger {} in {}", trigger, AnimatorPath(*animator))
                    : InstantAction::GetCompositeName();
}

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
