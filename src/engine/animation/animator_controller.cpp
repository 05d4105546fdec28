/*
 * Describes a controller's states and layers to the field system and checks what playback relies
 * on: a clip in each state, a first state in each layer, and a known successor.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace zarv {

void AnimatorState::Describe(Fields& fields) {
    fields("name", name)("clip", clip)("trigger", trigger)("next", next)("fadeSeconds", fadeSeconds);
}

void AnimatorState::Validate() const {
    if (!clip) throw ContentError(fmt::format("the state \"{}\" has no clip", name));
}

void AnimatorLayer::Describe(Fields& fields) {
    fields("states", states);
}

void AnimatorLayer::Validate() const {
    if (states.empty()) throw ContentError("a layer needs at least one state");
    for (const AnimatorState& state : states) {
        // An empty `next` is allowed and leads nowhere; `Animator::Advance` uses the state found
        // for any other without a null check.
        if (!state.next.empty() && !FindState(state.next)) {
            throw ContentError(fmt::format("the state \"{}\" leads to the unknown \"{}\"", state.name, state.next));
        }
    }
}

// Of states that share a name, the first wins.
const AnimatorState* AnimatorLayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields& fields) {
    fields("layers", layers);
}

}  // namespace zarv
