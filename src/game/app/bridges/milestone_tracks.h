#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/static.h"
#include "game/vocabulary/milestone.h"

namespace zarv {

/// A reward track as the screen that holds it sees it: a converter's milestone tab asks it for its badge, and opens it.
class IMilestone {
public:
    virtual MilestoneType Type() const = 0;
    /// A step waits to be claimed.
    virtual bool HasClaimable() = 0;
    /// Shows the track, scrolled to where the player is on it.
    virtual void Show() = 0;

    /// The track of that type in this scene; null when there is none.
    static IMilestone* Find(MilestoneType type) {
        const auto found = std::ranges::find(*tracks, type, [](const IMilestone* track) { return track->Type(); });
        return found == tracks->end() ? nullptr : *found;
    }

protected:
    IMilestone() = default;
    ~IMilestone() = default;
    IMilestone(const IMilestone&) = default;
    IMilestone& operator=(const IMilestone&) = default;

    static void Enlist(IMilestone& track) { tracks->push_back(&track); }
    static void Leave(IMilestone& track) { std::erase(*tracks, &track); }

private:
    static inline Static<std::vector<IMilestone*>> tracks;
};

}  // namespace zarv
