#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/asset.h"

namespace zarv {

struct AnimatorState {
    std::string name;
    Asset<AnimationClip> clip;
    /// The trigger that leads here from any state of the layer. Left empty, it is the state's name.
    std::string trigger;
    /// The state that follows once the clip has played through. Left empty, the clip loops or holds its last pose.
    std::string next;
    /// How long the fade into this state takes when a trigger or another state's end leads here.
    float fadeSeconds = 0.15f;

    void Describe(Fields& fields);
    void Validate() const;
    const std::string& Trigger() const { return trigger.empty() ? name : trigger; }
};

/// States of which one plays at a time, beginning with the first.
struct AnimatorLayer {
    std::vector<AnimatorState> states;

    void Describe(Fields& fields);
    void Validate() const;
    const AnimatorState* FindState(std::string_view name) const;
};

/// Layers play side by side, and their movements add up.
struct AnimatorController {
    static constexpr std::string_view kFolder = "animations/controllers";

    std::vector<AnimatorLayer> layers;

    void Describe(Fields& fields);
};

}  // namespace zarv
