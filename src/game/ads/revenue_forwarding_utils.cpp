/*
 * Gathers ad revenue across runs and sends it to analytics in bundles. UpdateRevenue adds to two
 * stored totals, decides whether the bundle is big enough, and lets Forward send it and start the
 * next one. The totals and flags live in EnginePrefs and are read back by the constructor, so a
 * half-filled bundle survives a restart. The first forwarding lowers the threshold for good.
 */
#include "game/ads/revenue_forwarding_utils.h"

#include "engine/core/engine_prefs.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/economy/experience/experience_manager.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr double kPercent = 100;

// The case is ignored because WriteFlag stores "True" and "False"; a missing key reads as false.
bool ReadFlag(const char* key) {
    return ToLower(EnginePrefs::GetString(key, "false")) == "true";
}

void WriteFlag(const char* key, bool value) {
    EnginePrefs::SetString(key, value ? "True" : "False");
    EnginePrefs::Save();
}

}  // namespace

RevenueForwardingUtils& RevenueForwardingUtils::GetInstance(double threshold, int frequencyPercentage) {
    if (!*instance) instance->reset(new RevenueForwardingUtils(threshold, frequencyPercentage));
    return **instance;
}

// The frequency is a percentage of the threshold passed in: 20 with a threshold of 0.5 gives 0.1.
// Once a bundle has been forwarded in an earlier run, that smaller amount is the threshold from
// the start.
RevenueForwardingUtils::RevenueForwardingUtils(double threshold, int frequencyPercentage)
    : threshold(threshold),
      frequency(frequencyPercentage * threshold / kPercent),
      revenueToSend(EnginePrefs::GetFloat(KeyRevenueToSend, 0)),
      lifeTimeRevenue(EnginePrefs::GetFloat(KeyLtv, 0)),
      isRevenueForwardingUnlocked(ReadFlag(KeyRevenueForwardingLock)),
      firstForwarding(ReadFlag(KeyFirstForward)) {
    if (firstForwarding) this->threshold = frequency;
    Log::Info("[RevenueForwardingUtils] _isRevenueForwardingUnlocked value = {}", isRevenueForwardingUnlocked);
}

bool RevenueForwardingUtils::IsInFirst24Hours() {
    const PublisherTime& times = PublisherServices::Times();
    // Without a known install time the first-day rule does not apply.
    if (times.FirstInstallTime() <= 0) return false;
    return times.Timestamp() - times.FirstInstallTime() < kFirstWindowMilliseconds;
}

void RevenueForwardingUtils::UpdateRevenue(double revenue) {
    revenueToSend += revenue;
    lifeTimeRevenue += revenue;
    EnginePrefs::SetFloat(KeyRevenueToSend, static_cast<float>(revenueToSend));
    EnginePrefs::Save();
    EnginePrefs::SetFloat(KeyLtv, static_cast<float>(lifeTimeRevenue));
    EnginePrefs::Save();
    // With a threshold of 0.5 and a frequency of 0.1, the first bundle needs 0.5 within the first
    // day; later ones need 0.1 at whatever time.
    isRevenueForwardingUnlocked = (IsInFirst24Hours() || firstForwarding) && revenueToSend >= threshold;
    WriteFlag(KeyRevenueForwardingLock, isRevenueForwardingUnlocked);
    Forward(revenueToSend);
}

void RevenueForwardingUtils::Forward(double amount) {
    if (!isRevenueForwardingUnlocked) return;
    PublisherServices::Analytics().SendEvent("fb_revenue_forwarding", ExperienceManager::GetShowingLevel(),
                                             {{"lifetime_revenue", lifeTimeRevenue},
                                              {"revenue_to_send", amount},
                                              {"frequency", frequency},
                                              {"threshold", threshold}});
    // Cleared only after the event has taken the amount. The whole sum went out, so nothing above
    // the threshold carries over to the next bundle.
    revenueToSend = 0;
    EnginePrefs::SetFloat(KeyRevenueToSend, 0);
    EnginePrefs::Save();
    firstForwarding = true;
    threshold = frequency;
    WriteFlag(KeyFirstForward, true);
    isRevenueForwardingUnlocked = false;
    WriteFlag(KeyRevenueForwardingLock, false);
}

}  // namespace zarv
