/*
 * Builds ad ids and keeps the running record of an interstitial or a rewarded video. A record
 * starts in `RefreshAd` with a new id, and its step methods then overwrite the event, the result
 * and the texts in place. Each step ends in `Note`, which logs the record as it now stands and,
 * for a firing step, sends those same fields to analytics. Fields that a step doesn't set keep
 * their values from earlier steps, so the order of calls decides what an event carries. The ids
 * share one random stream, seeded from the publisher's clock when the first id is asked for.
 */
#include "game/ads/placement_records.h"

#include <array>
#include <optional>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "game/ads/ilrd.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

/// Crockford's letters: no I, L, O or U, which read like others.
constexpr std::string_view kIdLetters = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kTimeLetters = 10;
constexpr int kRandomLetters = 16;
constexpr int kBitsPerLetter = 5;
// The low five bits, so the index runs from 0 to 31 and can't leave the 32 letters of
// `kIdLetters`.
constexpr std::uint64_t kLetterMask = 31;

/// The ids draw from a stream of their own, so that asking for an ad never moves the game's random course.
Static<std::optional<RandomStream>> idStream;

// Creative "c1" on network "n1" at placement "p1" gives "c1|n1|p1".
std::string MediationInfo(const Ilrd& record) {
    return fmt::format("{}|{}|{}", record.creativeId, record.networkName, record.placement);
}

// The level is read at the moment of sending, not when the record was made.
void Fire(std::string_view eventType, EventParams params) {
    PublisherServices::Analytics().SendEvent(eventType, ExperienceManager::GetShowingLevel(), params);
}

}  // namespace

std::string NewAdUuid() {
    const auto now = static_cast<std::uint64_t>(PublisherServices::Times().Timestamp());
    // Seeded once and then kept, so two ids made at the same clock reading share their first ten
    // letters but go on drawing different random ones.
    if (!*idStream) *idStream = RandomStream(now);
    std::string id(kTimeLetters + kRandomLetters, '0');
    // Fills the time part from its last letter backwards, lowest bits last. The letters of
    // `kIdLetters` ascend in character order, so ids sort as text by their clock. A clock of 33
    // gives 33 & 31 = 1 and then 33 >> 5 = 1, hence "0000000011".
    for (int letter = kTimeLetters - 1, shift = 0; letter >= 0; --letter, shift += kBitsPerLetter) {
        id[letter] = kIdLetters[(now >> shift) & kLetterMask];
    }
    // Eighty random bits: sixteen letters from two draws.
    const std::array<std::uint64_t, 2> draws{(*idStream)->Next(), (*idStream)->Next()};
    for (int letter = 0; letter < kRandomLetters; ++letter) {
        // Letters 0 to 7 use the low 40 bits of the first draw and letters 8 to 15 those of the
        // second. Letter 9 takes the second draw shifted by (9 % 8) * 5 = 5 bits.
        const std::uint64_t word = draws[letter / (kRandomLetters / 2)];
        id[kTimeLetters + letter] =
            kIdLetters[(word >> ((letter % (kRandomLetters / 2)) * kBitsPerLetter)) & kLetterMask];
    }
    return id;
}

// Interstitials.

VantorInterstitialAd VantorInterstitialAd::RefreshAd() {
    VantorInterstitialAd record;
    record.adUuid = NewAdUuid();
    return record;
}

// Returns the record itself, so that steps can be chained. The result goes out as its number,
// which is -1 while no step has set one.
VantorInterstitialAd& VantorInterstitialAd::Note(std::string_view step, bool fire) {
    Log::Info("[{}] {}: {} {} {} {}", Tag, step, eventType, source, adUuid, static_cast<int>(result));
    if (fire) {
        Fire(eventType, {{"source", source},
                         {"ad_uuid", adUuid},
                         {"result", static_cast<int>(result)},
                         {"mediation_info", mediationInfo}});
    }
    return *this;
}

VantorInterstitialAd& VantorInterstitialAd::ShowCalled(std::string_view sourceText) {
    eventType = InterstitialAdEventType::ShowCalled;
    source = sourceText;
    return Note("ShowCalled", true);
}

// Leaves the event and the result alone; the text stored here travels with the events fired later
// for this record.
VantorInterstitialAd& VantorInterstitialAd::VideoAdReady(const Ilrd& record) {
    mediationInfo = MediationInfo(record);
    return Note("VideoAdReady", false);
}

VantorInterstitialAd& VantorInterstitialAd::VideoFailedToLoad() {
    result = InterstitialAdResult::LoadFailed;
    return Note("VideoFailedToLoad", false);
}

// Only logged. The result it sets stays in the record until another step replaces it.
VantorInterstitialAd& VantorInterstitialAd::VideoShown() {
    eventType = InterstitialAdEventType::ShowCalled;
    result = InterstitialAdResult::Success;
    return Note("VideoShown", false);
}

VantorInterstitialAd& VantorInterstitialAd::VideoClosed() {
    eventType = InterstitialAdEventType::Closed;
    result = InterstitialAdResult::Success;
    return Note("VideoClosed", true);
}

// Rewarded videos.

VantorRewardedAd VantorRewardedAd::RefreshAd() {
    VantorRewardedAd record;
    record.adUuid = NewAdUuid();
    return record;
}

VantorRewardedAd& VantorRewardedAd::Note(std::string_view step, bool fire) {
    Log::Info("[{}] {}: {} {} {} {} {} {}", Tag, step, eventType, category, source, item, adUuid,
              static_cast<int>(result));
    if (fire) {
        Fire(eventType, {{"category", category},
                         {"source", source},
                         {"item", item},
                         {"ad_uuid", adUuid},
                         {"result", static_cast<int>(result)},
                         {"mediation_info", mediationInfo}});
    }
    return *this;
}

// On a fresh record this event goes out with an empty mediation info, because `VideoShown` is the
// step that fills it.
VantorRewardedAd& VantorRewardedAd::ShowTapped(std::string_view categoryText, std::string_view sourceText,
                                               std::string_view itemText) {
    eventType = RewardedAdEventType::Tapped;
    category = categoryText;
    source = sourceText;
    item = itemText;
    return Note("ShowTapped", true);
}

VantorRewardedAd& VantorRewardedAd::VideoShown(const Ilrd& record) {
    eventType = RewardedAdEventType::Tapped;
    result = RewardedAdResult::Success;
    mediationInfo = MediationInfo(record);
    return Note("VideoShown", false);
}

// Fires with the category, source and item that `ShowTapped` stored earlier in the same record.
VantorRewardedAd& VantorRewardedAd::VideoSkipped() {
    eventType = RewardedAdEventType::Skipped;
    result = RewardedAdResult::Success;
    return Note("VideoSkipped", true);
}

}  // namespace zarv
