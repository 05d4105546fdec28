#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace zarv {

/// A stretch of the sea with a tune of its own, which plays in place of the sea's while the creature is within reach of
/// the middle.
class AreaMusic : public Component {
public:
    void Describe(Fields& fields) override;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// How far from the middle, along the ground, it is heard.
    float Reach() const { return reach; }

private:
    Asset<AudioClip> clip;
    float reach = 0;
};

}  // namespace zarv
