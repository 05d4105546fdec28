#pragma once

namespace zarv {

/// A milestone reward track as the screens that hold one see it. The track itself lives with the quests and tasks.
class IMilestoneTrack {
public:
    /// Whether a reward of the track can be claimed now.
    virtual bool HasClaimable() const = 0;
    /// Brings the track up to date and scrolls to where the player stands.
    virtual void Show() = 0;

protected:
    virtual ~IMilestoneTrack() = default;
};

}  // namespace zarv
