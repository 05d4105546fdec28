/*
 * Keeps a short history of the eCPMs of shown interstitials and rewarded videos, oldest first, and
 * mirrors it to a publisher file. Add checks a value, appends it, trims that format's list to the
 * window and rewrites the whole file. Load seeds from the file only those lists that are still
 * empty. RewardedAverage works from memory alone, and file errors caught on writing leave the
 * lists in memory as they are.
 */
#include "game/ads/recent_ecpms.h"

#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "platform/publisher/storage_service.h"

namespace zarv {

namespace {

constexpr std::string_view kWriter = "the recent eCPMs";

// Drops the oldest from the front: five entries with a count of 3 lose the first two. The size
// check must come first, since end() - count would point before the start of a shorter list.
void KeepLast(std::vector<double>& ecpms, int count) {
    if (static_cast<int>(ecpms.size()) <= count) return;
    ecpms.erase(ecpms.begin(), ecpms.end() - count);
}

}  // namespace

void RecentEcpmSnapshot::Describe(Fields& fields) {
    fields("interstitialEcpms", interstitialEcpms)("rewardedEcpms", rewardedEcpms);
}

bool RecentEcpms::IsValid(double ecpm) {
    return std::isfinite(ecpm) && ecpm > 0 && ecpm <= MaxValidEcpm;
}

void RecentEcpms::Configure(int size) {
    windowSize = std::clamp(size, 1, MaxRecentEcpmCount);
}

void RecentEcpms::Load() {
    // The flag is set before the read, so a failed load is not tried again in this run.
    if (std::exchange(loaded, true)) return;
    StorageService& storage = StorageService::Get();
    try {
        if (!storage.FileExists(RecentEcpmsFileName)) return;
        const std::string text = storage.ReadText(RecentEcpmsFileName);
        if (Trim(text).empty()) return;
        // Parsed into a separate object, so a file that fails to parse leaves the snapshot
        // untouched.
        const auto persisted = FromJson<RecentEcpmSnapshot>(text);
        const auto restore = [](std::vector<double>& into, const std::vector<double>& from) {
            // An Add may come before the load; its newer values then win over the file's.
            if (!into.empty()) return;
            std::ranges::copy_if(from, std::back_inserter(into), &RecentEcpms::IsValid);
            // Cut to the overall maximum and not to windowSize, which leaves a longer list until
            // the next Add of that format.
            KeepLast(into, MaxRecentEcpmCount);
        };
        restore(snapshot.interstitialEcpms, persisted.interstitialEcpms);
        restore(snapshot.rewardedEcpms, persisted.rewardedEcpms);
    } catch (const Error& error) {
        Log::Warning("[VNADS-EVENTS] Failed to load persisted recent ecpms: {}", error.what());
        try {
            storage.DeleteFile(RecentEcpmsFileName);
        } catch (const FileError& stuck) {
            // The next eCPM shown replaces it.
            Log::Warning("[VNADS-EVENTS] {}", stuck.what());
        }
    }
}

void RecentEcpms::Add(AdFormat format, double ecpm) {
    if (format == AdFormat::Banner || !IsValid(ecpm)) return;
    std::vector<double>& ecpms = format == AdFormat::Rewarded ? snapshot.rewardedEcpms : snapshot.interstitialEcpms;
    ecpms.push_back(ecpm);
    KeepLast(ecpms, windowSize);
    Persist();
}

double RecentEcpms::RewardedAverage() const {
    const std::vector<double>& ecpms = snapshot.rewardedEcpms;
    // After a load the list can be longer than the window: with 20 entries and a window of 3, only
    // the last three are averaged.
    const std::size_t count = std::min(ecpms.size(), static_cast<std::size_t>(windowSize));
    if (count == 0) return 0;
    double sum = 0;
    for (auto ecpm = ecpms.end() - static_cast<std::ptrdiff_t>(count); ecpm != ecpms.end(); ++ecpm) sum += *ecpm;
    return sum / static_cast<double>(count);
}

void RecentEcpms::Persist() const {
    try {
        StorageService::Get().WriteText(RecentEcpmsFileName, ToJson(snapshot));
        files::ReportSave(kWriter);
    } catch (const FileError& error) {
        files::ReportFailedSave(
            FileError(fmt::format("[VNADS-EVENTS] Failed to persist recent ecpms: {}", error.what())), kWriter);
    }
}

}  // namespace zarv
