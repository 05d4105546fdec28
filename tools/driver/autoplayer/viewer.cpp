/*
 * Takes the turn while an advert plays: it rests while a rewarded one has time left, otherwise
 * presses close, and rests if that yields no deed.
 */
#include "driver/autoplayer/viewer.h"

#include "engine/scene/scene.h"
#include "game/ads/ad_overlay.h"

namespace zarv {

Deed Viewer::UsePanel() {
    const AdOverlay* overlay = FindInScenes<AdOverlay>();
    if (!overlay || !overlay->IsPlaying()) return {};
    if (overlay->ShownFormat() == AdFormat::Rewarded && overlay->Remaining() > 0) {
        hands.Rest();
        return "watching a video to its end";
    }
    if (const Deed deed = Press("AdOverlay/Film/Close")) return deed;
    hands.Rest();
    return "waiting to close an advert";
}

}  // namespace zarv
