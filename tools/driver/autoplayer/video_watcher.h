#pragma once

#include <map>
#include <string>

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Takes every video that the game offers, as a player does who watches them all: it taps each button with the video
/// mark as soon as it can be pressed, collects what the film paid, and looks into the drawer now and then for the
/// television, the daily gifts and the pass. The `Viewer` sits through the film itself.
class VideoWatcher : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// The foremost button with the video mark that it has not tried lately.
    const ScreenItem* VideoButton() const;
    /// Whether the button at that path was tapped less than that long ago.
    bool WasTriedWithin(const std::string& path, double seconds) const;
    Deed Tap(const ScreenItem& button);

    /// When each button was last tapped, by its path, in the game's unscaled seconds.
    std::map<std::string, double> triedAt;
    /// The last moment a film ran, so that the prize it leaves up is collected.
    double filmSeenAt = -1e9;
};

}  // namespace zarv
