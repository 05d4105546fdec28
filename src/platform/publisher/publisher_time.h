#pragma once

#include <cstdint>

namespace zarv {

/// All in milliseconds; moments count from 1970 in UTC.
class PublisherTime {
public:
    virtual ~PublisherTime() = default;

    virtual std::int64_t Timestamp() const = 0;
    virtual std::int64_t FirstInstallTime() const = 0;
    /// In play, over all runs.
    virtual std::int64_t TotalTimeSpent() const = 0;
    /// Stores the time spent, as the application goes to the background or quits.
    virtual void Record() = 0;
};

/// Keeps its two numbers in the engine's key-value store.
class LocalPublisherTime final : public PublisherTime {
public:
    LocalPublisherTime();

    std::int64_t Timestamp() const override;
    std::int64_t FirstInstallTime() const override { return firstInstallTime; }
    std::int64_t TotalTimeSpent() const override;
    void Record() override;

private:
    std::int64_t firstInstallTime;
    std::int64_t spentInEarlierRuns;
};

}  // namespace zarv
