#include "game/composite/nodes/animation_actions.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

void PlayAnimation::Describe(Fields& fields) {
    CompositeObject::Describe(fields);
    fields("animator", cue.animator)("layerIndex", cue.layerIndex)("stateName", cue.stateName);
    fields("waitComplete", cue.waitComplete)("failIfNotFound", failIfNotFound);
}

Task<CompositeResult> PlayAnimation::OnRunning(CancellationToken token) {
    const bool found = co_await PlayCue(cue, std::move(token));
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

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
