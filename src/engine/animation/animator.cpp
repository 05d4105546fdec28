/*
 * Plays a controller's states on its layers and writes the summed result to the parts that the
 * clips move. Playback starts lazily: the first update, trigger or state change binds the parts,
 * then puts each layer in its first state. From then on an update advances the layers' clocks and
 * hands posing to `sightPose`, which calls `PoseParts` at once or later. Track pointers in a
 * playback are matched to `parts` by index, so `parts` must be complete before a state is bound
 * and must keep its order afterwards.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/bound_call.h"

namespace zarv {
namespace {

// The pointers lead into the clips themselves, and a path that several clips move comes up once
// for each.
std::vector<const AnimationTrack*> TracksOf(std::span<const AnimatorLayer> layers) {
    std::vector<const AnimationTrack*> tracks;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            for (const AnimationTrack& track : state.clip->tracks) tracks.push_back(&track);
        }
    }
    return tracks;
}

// An empty path means the root itself; a path that leads nowhere throws, so callers get a
// reference without checking.
Transform& PartAt(Transform& root, const std::string& path) {
    Transform* part = path.empty() ? &root : root.FindChild(path);
    if (!part) throw ContentError(fmt::format("a clip moves the unknown part \"{}\"", path));
    return *part;
}

}  // namespace

PoseOffset Animator::Playback::Sample(std::size_t part) const {
    const AnimationTrack* track = tracks[part];
    return track ? track->Sample(state->clip->SecondsAt(normalizedTime)) : PoseOffset();
}

PoseOffset Animator::PlayingLayer::Sample(std::size_t part) const {
    if (!fade) return playback.Sample(part);
    // A fade that cut another short leaves from its frozen blend, which stands still, while an
    // ordinary one leaves from a state that goes on playing.
    const PoseOffset leaving = fade->frozen.empty() ? fade->from.Sample(part) : fade->frozen[part];
    // With 0.05 of 0.2 seconds elapsed the weight is 0.25. It stays below 1, since `Advance` drops
    // a fade that has run its time.
    return leaving.BlendedWith(playback.Sample(part), fade->elapsed / fade->seconds);
}

void Animator::Describe(Fields& fields) {
    fields("controller", controller)("speed", speed);
}

void Animator::DescribeOperations(Operations& operations) {
    operations("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::Validate() {
    // Looks up the paths of every state, so a bad one throws here even if its clip would seldom
    // play.
    for (const AnimationTrack* track : TracksOf(Layers())) PartAt(GetTransform(), track->path);
}

void Animator::OnUpdate() {
    StartLayers();
    for (std::size_t layer = 0; layer < playing.size(); ++layer) Advance(layer, Time::Delta() * speed);
    // The test over the parts runs again only when the shape below the object changes. A part that
    // is gone fails it, and the pose is then written in every frame.
    sightPose.Pose(sightPose.OnlyDraws(GetTransform(), [&] {
        return std::ranges::all_of(
            parts, [&](const Part& part) { return part.transform && sightPose.OnlyDrawnBelow(*part.transform); });
    }));
}

void Animator::OnDisable() {
    // Its parts keep the pose of its last frame.
    sightPose.PoseIfDue();
    // Only the playbacks go. `parts` stays, so a later start reuses the rest pose first read
    // rather than taking the last animated pose for it.
    playing.clear();
}

bool Animator::HasState(std::string_view stateName, int layer) const {
    return FindState(stateName, layer).state != nullptr;
}

void Animator::Play(std::string_view stateName, int layer) {
    CrossFade(stateName, 0, layer);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer) {
    const StateOnLayer target = FindState(stateName, layer);
    // A fraction of 0.25 on a clip of 2 seconds fades for 0.5 seconds; a fraction of 0 makes
    // `Enter` cut.
    if (target.state) Enter(target, normalizedDuration * target.state->clip->length);
}

void Animator::SetTrigger(const std::string& trigger) {
    StartLayers();
    // Each layer answers on its own, so one trigger can start a state on several layers at once.
    for (std::size_t layer = 0; layer < playing.size(); ++layer) {
        const std::vector<AnimatorState>& states = Layers()[layer].states;
        const auto state = std::ranges::find(states, trigger, &AnimatorState::Trigger);
        if (state == states.end()) continue;
        const bool loopingAlready = playing[layer].playback.state == &*state && state->clip->loop;
        if (!loopingAlready) Enter({&*state, layer}, state->fadeSeconds);
    }
}

bool Animator::IsInTransition(int layer) const {
    const auto isFading = [](const PlayingLayer& each) { return each.fade.has_value(); };
    if (layer == kAnyLayer) return std::ranges::any_of(playing, isFading);
    return layer >= 0 && layer < std::ssize(playing) && isFading(playing[layer]);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= std::ssize(Layers())) return {};
    // Before the layers start, this reports the state they will begin with, at time 0.
    if (playing.empty()) {
        const AnimatorState& first = Layers()[layer].states.front();
        return {first.name, 0, first.clip->length};
    }
    const Playback& current = playing[layer].fade ? playing[layer].fade->from : playing[layer].playback;
    return {current.state->name, current.normalizedTime, current.state->clip->length};
}

float Animator::ClipLength(std::string_view stateName) const {
    const AnimatorState* state = FindState(stateName, kAnyLayer).state;
    return state ? state->clip->length : 0;
}

std::span<const AnimatorLayer> Animator::Layers() const {
    return controller ? controller->layers : std::span<const AnimatorLayer>();
}

Animator::StateOnLayer Animator::FindState(std::string_view stateName, int layer) const {
    for (std::size_t index = 0; index < Layers().size(); ++index) {
        // `cmp_not_equal` compares by value across signedness, so a negative layer other than
        // `kAnyLayer` matches none.
        if (layer != kAnyLayer && std::cmp_not_equal(layer, index)) continue;
        if (const AnimatorState* state = Layers()[index].FindState(stateName)) return {state, index};
    }
    return {};
}

void Animator::StartLayers() {
    if (!playing.empty()) return;
    // Parts come first, because `Bound` makes one track entry for each of them.
    if (parts.empty()) BindParts();
    for (const AnimatorLayer& layer : Layers()) playing.push_back({Bound(layer.states.front()), std::nullopt});
}

void Animator::BindParts() {
    for (const AnimationTrack* track : TracksOf(Layers())) {
        // Keeps `parts` sorted and free of duplicates: tracks for "Arm", "Body" and "Arm" give two
        // parts, the second "Arm" only adding to the first one's flags.
        auto part = std::ranges::lower_bound(parts, track->path, {}, &Part::path);
        if (part == parts.end() || part->path != track->path) {
            Transform& transform = PartAt(GetTransform(), track->path);
            part = parts.insert(part, {track->path, &transform, transform.LocalPosition(), transform.LocalRotation(),
                                       transform.LocalScale()});
        }
        part->moves |= !track->position.empty();
        part->turns |= !track->rotation.empty();
        part->scales |= !track->scale.empty();
    }
}

Animator::Playback Animator::Bound(const AnimatorState& state) const {
    Playback playback{&state};
    const std::vector<AnimationTrack>& tracks = state.clip->tracks;
    for (const Part& part : parts) {
        const auto track = std::ranges::find(tracks, part.path, &AnimationTrack::path);
        playback.tracks.push_back(track == tracks.end() ? nullptr : &*track);
    }
    return playback;
}

void Animator::Enter(StateOnLayer target, float fadeSeconds) {
    StartLayers();
    PlayingLayer& layer = playing[target.layer];
    std::optional<Fade> fade;
    if (fadeSeconds > 0) {
        std::vector<PoseOffset> frozen;
        if (layer.fade) {
            // Sampled before the playback is moved from and the layer replaced, since the blend is
            // read from both.
            for (std::size_t part = 0; part < parts.size(); ++part) frozen.push_back(layer.Sample(part));
        }
        fade = Fade{std::move(layer.playback), std::move(frozen), fadeSeconds};
    }
    layer = {Bound(*target.state), std::move(fade)};
}

void Animator::Advance(std::size_t layer, float seconds) {
    auto& [playback, fade] = playing[layer];
    // The check comes before time moves on, so that whoever waits for a state's end gets a frame in which to see it.
    if (!fade && playback.normalizedTime >= 1 && !playback.state->next.empty()) {
        const AnimatorState* next = Layers()[layer].FindState(playback.state->next);
        // `Enter` assigns to the layer in place, so `playback` and `fade` now refer to the new
        // state and its fade, which this frame's time then moves on.
        Enter({next, layer}, next->fadeSeconds);
    }

    // Time counts in clip lengths: 0.5 seconds of a 2 second clip add 0.25.
    playback.normalizedTime += seconds / playback.state->clip->length;
    if (!fade) return;
    fade->from.normalizedTime += seconds / fade->from.state->clip->length;
    fade->elapsed += seconds;
    if (fade->elapsed >= fade->seconds) fade.reset();
}

void Animator::PoseParts() {
    for (std::size_t index = 0; index < parts.size(); ++index) {
        const Part& part = parts[index];
        if (!part.transform) continue;
        PoseOffset offset;
        for (const PlayingLayer& layer : playing) offset.Add(layer.Sample(index));
        // Written from the rest pose, not the current one, so offsets never pile up from frame to
        // frame.
        if (part.moves) part.transform->SetLocalPosition(part.restPosition + offset.position);
        if (part.turns) part.transform->SetLocalRotation(part.restRotation * FromEuler(offset.degrees));
        if (part.scales) part.transform->SetLocalScale(part.restScale * offset.scale);
    }
}

}  // namespace zarv
