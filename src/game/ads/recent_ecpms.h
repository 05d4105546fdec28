#pragma once

#include <vector>

#include "platform/ads/ad_mediation.h"

namespace zarv {

class Fields;

/// What the recent eCPMs were, as they are kept between runs.
struct RecentEcpmSnapshot {
    std::vector<double> interstitialEcpms;
    std::vector<double> rewardedEcpms;

    void Describe(Fields& fields);
};

/// The eCPMs of the last few interstitials and rewarded videos shown, newest last, kept in a publisher file so that
/// they outlive the run. Every ad event carries them.
class RecentEcpms {
public:
    static constexpr const char* RecentEcpmsFileName = "recent_shown_ecpms";
    static constexpr int MaxRecentEcpmCount = 20;
    static constexpr double MaxValidEcpm = 10000;

    /// How many are kept of each, held to 1..20.
    void Configure(int windowSize);
    /// Reads the file, once; what is already held is kept. A damaged file is logged and removed.
    void Load();
    /// Keeps the eCPM of an ad just shown, when it is a real one, and writes the file.
    void Add(AdFormat format, double ecpm);
    const std::vector<double>& Of(AdFormat format) const {
        return format == AdFormat::Rewarded ? snapshot.rewardedEcpms : snapshot.interstitialEcpms;
    }

    /// The mean of the rewarded eCPMs kept, or nought when there are none.
    double RewardedAverage() const;

    /// Finite, above nought and at most 10,000.
    static bool IsValid(double ecpm);

private:
    void Persist() const;

    RecentEcpmSnapshot snapshot;
    int windowSize = 3;
    bool loaded = false;
};

}  // namespace zarv
