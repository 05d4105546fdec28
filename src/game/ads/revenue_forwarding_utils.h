#pragma once

#include <memory>

#include "engine/core/static.h"

namespace zarv {

/// Hands what the ads earned to the social network as purchases, a bundle at a time: the first once it reaches the
/// threshold within the first day of the install, each later one at a share of that threshold.
class RevenueForwardingUtils final {
public:
    static constexpr const char* KeyLtv = "ltv_storage_key";
    static constexpr const char* KeyRevenueForwardingLock = "revenue_forwarding_lock_key";
    static constexpr const char* KeyFirstForward = "first_forward_key";
    static constexpr const char* KeyRevenueToSend = "revenue_to_send_key";
    static constexpr std::int64_t kFirstWindowMilliseconds = 86'400'000;

    /// The arguments count only when it is made.
    static RevenueForwardingUtils& GetInstance(double threshold, int frequencyPercentage);

    void UpdateRevenue(double revenue);

    double Threshold() const { return threshold; }
    double Frequency() const { return frequency; }
    double RevenueToSend() const { return revenueToSend; }
    bool HasForwarded() const { return firstForwarding; }

private:
    RevenueForwardingUtils(double threshold, int frequencyPercentage);
    static bool IsInFirst24Hours();
    void Forward(double amount);

    static inline Static<std::unique_ptr<RevenueForwardingUtils>> instance;

    double threshold;
    double frequency;
    double revenueToSend = 0;
    double lifeTimeRevenue = 0;
    bool isRevenueForwardingUnlocked = false;
    bool firstForwarding = false;
};

}  // namespace zarv
