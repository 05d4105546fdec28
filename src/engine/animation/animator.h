#pragma once

#include <optional>

#include "engine/animation/animator_controller.h"
#include "engine/animation/sight_pose.h"
#include "engine/scene/object.h"

namespace zarv {

struct AnimatorStateInfo {
    /// Empty for a layer that does not exist.
    std::string_view name;
    /// How many lengths of its clip the state has played. It goes on past 1, looping or not.
    float normalizedTime = 0;
    /// Of the clip, in seconds.
    float length = 0;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Moves the parts below its object by the states of a controller, on scaled time. Each time it is switched off it
/// returns to its first states. A state or trigger that the controller lacks is ignored.
///
/// Its states move on in every frame; parts that only draw (nothing at or below them but models and sprites) are
/// posed for sight (`SightPose`), and take the pose of its last frame when it is switched off.
class Animator : public Component {
public:
    /// Stands for the first layer that has the state in question.
    static constexpr int kAnyLayer = -1;
    /// After the game's own updates, so that what they ask for shows in the same frame.
    static constexpr int kOrder = 100;

    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void Validate() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool HasState(std::string_view stateName, int layer = kAnyLayer) const;
    /// Cuts to the start of a state.
    void Play(std::string_view stateName, int layer = kAnyLayer);
    /// Fades to the start of a state, over that fraction of its clip's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = kAnyLayer);
    /// Fades to the state with that trigger, unless it is a loop that is playing already.
    void SetTrigger(const std::string& trigger);

    /// `kAnyLayer` asks whether any layer is.
    bool IsInTransition(int layer = 0) const;
    /// During a fade this is still the state that is being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// In seconds; 0 for an unknown state.
    float ClipLength(std::string_view stateName) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

private:
    struct Part {
        std::string path;
        Ref<Transform> transform;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        /// Only what some clip moves is written, which leaves the rest to tweens and game code.
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    struct Playback {
        const AnimatorState* state = nullptr;
        float normalizedTime = 0;
        /// The clip's track for each part, in the order of `parts`; null for a part that the clip leaves alone.
        std::vector<const AnimationTrack*> tracks;

        PoseOffset Sample(std::size_t part) const;
    };
    struct Fade {
        Playback from;
        /// When this fade cut another short, the blend that showed then stands in for `from`, part by part.
        std::vector<PoseOffset> frozen;
        float seconds = 0;
        float elapsed = 0;
    };
    struct PlayingLayer {
        Playback playback;
        std::optional<Fade> fade;

        PoseOffset Sample(std::size_t part) const;
    };
    struct StateOnLayer {
        const AnimatorState* state = nullptr;
        std::size_t layer = 0;
    };

    std::span<const AnimatorLayer> Layers() const;
    StateOnLayer FindState(std::string_view stateName, int layer) const;
    /// Does nothing when the layers are playing already.
    void StartLayers();
    void BindParts();
    /// Finds each part's track once, so that a frame samples without searching for them.
    Playback Bound(const AnimatorState& state) const;
    void Enter(StateOnLayer target, float fadeSeconds);
    void Advance(std::size_t layer, float seconds);
    void PoseParts();

    Asset<AnimatorController> controller;
    float speed = 1;
    std::vector<PlayingLayer> playing;
    /// In order of path.
    std::vector<Part> parts;
    SightPose sightPose{*this, [](Component& self) { static_cast<Animator&>(self).PoseParts(); }};
};

}  // namespace zarv
