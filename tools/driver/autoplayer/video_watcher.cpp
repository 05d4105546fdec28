#include "driver/autoplayer/video_watcher.h"

#include <array>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/ads/ad_overlay.h"
#include "game/app/bridges/progress_flags.h"

namespace zarv {
namespace {

constexpr std::string_view kVideoMark = "icons/hud/video";
/// A button whose video did not come, or that only opened a view, is left alone this long.
constexpr double kRetrySeconds = 30;
/// What a film paid is collected while this little time has passed since it ran.
constexpr double kCollectSeconds = 20;

/// The views that it opens or that a video leaves up, closed once nothing in them is left to watch or collect.
constexpr std::array kViews = {"TimedPrizeOffer/Body/Panel/Close", "WatchTvPanel/Body/Panel/Close",
                               "CalendarPanel/Body/Panel/Close", "PassPanel/Body/Panel/Close"};
/// What a video or the drawer's views pay out on.
constexpr std::array kCollects = {"WantMore/Body/Collect", "RewardPopUp/Body/Reward/Collect", "ClaimAll", "Claim",
                                  "Collect"};
/// The drawer's entries, and how often each is worth a look.
struct Visit {
    std::string_view entry;
    double everySeconds;
};
constexpr std::array kVisits = {Visit{"TvButton", 120}, Visit{"CalendarButton", 600}, Visit{"PassButton", 600}};

/// The drawer's entries bear the mark too, but are visited on their own clock.
bool IsDrawerEntry(std::string_view path) {
    return std::ranges::any_of(kVisits, [&](const Visit& visit) { return path.ends_with(visit.entry); });
}

double Now() {
    return Time::Now(Clock::Unscaled);
}

}  // namespace

bool VideoWatcher::WasTriedWithin(const std::string& path, double seconds) const {
    const auto tried = triedAt.find(path);
    return tried != triedAt.end() && Now() - tried->second < seconds;
}

const ScreenItem* VideoWatcher::VideoButton() const {
    const std::vector<ScreenItem>& seen = hands.Seen();
    for (auto mark = seen.rbegin(); mark != seen.rend(); ++mark) {
        const Image* image = mark->object->Find<Image>();
        if (!image || image->GetSprite().Address() != kVideoMark) continue;
        // The button that holds the mark, or is it.
        const auto holdsIt = [&](const ScreenItem& item) {
            return item.pressable && (item.path == mark->path || mark->path.starts_with(item.path + "/"));
        };
        const auto button = std::find_if(mark, seen.rend(), holdsIt);
        if (button == seen.rend() || IsDrawerEntry(button->path)) continue;
        // A tap that brought a film may be followed by the next at once, as the television's.
        const auto tried = triedAt.find(button->path);
        if (tried == triedAt.end() || tried->second < filmSeenAt || Now() - tried->second >= kRetrySeconds)
            return &*button;
    }
    return nullptr;
}

Deed VideoWatcher::Tap(const ScreenItem& button) {
    triedAt[button.path] = Now();
    hands.Tap(button);
    return fmt::format("taking the video of {}", button.path.substr(button.path.rfind('/') + 1));
}

Deed VideoWatcher::UsePanel() {
    if (const AdOverlay* overlay = FindInScenes<AdOverlay>(); overlay && overlay->IsPlaying()) {
        filmSeenAt = Now();
        return {};
    }
    if (*TutorialFlag::isTutorial) return {};
    if (const ScreenItem* button = VideoButton()) return Tap(*button);
    const bool viewIsUp = std::ranges::any_of(kViews, [this](std::string_view close) { return hands.Button(close); });
    if (viewIsUp || Now() - filmSeenAt < kCollectSeconds) {
        for (const std::string_view collect : kCollects) {
            if (const Deed deed = Press(collect)) return deed;
        }
    }
    for (const std::string_view close : kViews) {
        if (const Deed deed = Press(close)) return deed;
    }
    return {};
}

Deed VideoWatcher::Pursue() {
    if (*TutorialFlag::isTutorial) return {};
    for (const Visit& visit : kVisits) {
        const std::string entry(visit.entry);
        if (WasTriedWithin(entry, visit.everySeconds)) continue;
        if (hands.Button(entry)) {
            triedAt[entry] = Now();
            return Press(entry);
        }
        // The drawer holds the entry: open it, unless it has just been opened and the entry is not in it.
        if (!WasTriedWithin("DrawerButton", 2) && hands.Button("DrawerButton")) {
            triedAt["DrawerButton"] = Now();
            if (const Deed deed = Press("DrawerButton")) return deed;
        }
        // Not on offer now, as the television between its windows.
        triedAt[entry] = Now();
    }
    return {};
}

}  // namespace zarv
