#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// How far a part is from its rest pose. Angles blend as numbers, so a clip can turn a part more than half way round.
struct PoseOffset {
    Vec3 position{0};
    Vec3 degrees{0};
    Vec3 scale{1};

    PoseOffset BlendedWith(const PoseOffset& other, float share) const;
    /// Lays another offset over this one.
    void Add(const PoseOffset& other);
};

/// The movement of one part. A key is [seconds, x, y, z], relative to the part's rest pose.
struct AnimationTrack {
    /// From the animator's object; empty for that object itself.
    std::string path;
    std::vector<Vec4> position;
    std::vector<Vec4> rotation;
    std::vector<Vec4> scale;
    /// Moves at a steady pace between keys, where the default eases in and out of each.
    bool linear = false;

    void Describe(Fields& fields);
    void Validate() const;
    PoseOffset Sample(float seconds) const;
};

struct AnimationClip {
    static constexpr std::string_view kFolder = "animations/clips";

    /// In seconds.
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    void Describe(Fields& fields);
    void Validate() const;
    /// The moment of the clip that shows after it has played for that many lengths.
    float SecondsAt(float normalizedTime) const;
};

}  // namespace zarv
