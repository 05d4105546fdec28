#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"

namespace zarv {

/// The analytics SDK, as the publisher's analytics adapter reaches it. Its answers may come on a thread of its own.
class AnalyticsSdkAdapter {
public:
    virtual ~AnalyticsSdkAdapter() = default;

    /// Starts the SDK and calls back once it has started.
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// The id it knows this installation by; empty when it has none.
    virtual void GetInstanceId(std::function<void(std::string)> answer) = 0;
    /// Whether the player lets analytics use their data.
    virtual void SetConsent(bool granted) = 0;
    /// The id that crash reports carry.
    virtual void SetCrashUserId(std::string id) = 0;
};

/// The attribution service, as the publisher's attribution adapter reaches it. Its answers may come on a thread of
/// its own.
class AttributionAdapter {
public:
    virtual ~AttributionAdapter() = default;

    /// The device id it has given this installation, as soon as it has one.
    virtual void GetDeviceId(std::function<void(std::string)> answer) = 0;
};

/// Analytics on this machine: it starts a moment after it is asked, on the game's real clock, and its instance id is
/// made once and kept in the engine's key-value store. What it is told, it keeps to be read back. Made as a shared
/// object: its wait holds it weakly, and it leaves the game's own objects as they would be without it.
class LocalAnalyticsSdk final : public AnalyticsSdkAdapter, public std::enable_shared_from_this<LocalAnalyticsSdk> {
public:
    static constexpr const char* kInstanceIdKey = "AnalyticsInstanceId";

    explicit LocalAnalyticsSdk(double startSeconds = 0.3) : startSeconds(startSeconds) {}

    void Initialize(std::function<void()> initialized) override;
    void SetCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    /// Empty until it has started.
    void GetInstanceId(std::function<void(std::string)> answer) override;
    void SetConsent(bool granted) override { consent = granted; }
    void SetCrashUserId(std::string id) override { crashUserId = std::move(id); }

    bool IsInitialized() const { return initialized; }
    bool IsCollectionEnabled() const { return collectionEnabled; }
    std::optional<bool> Consent() const { return consent; }
    const std::string& CrashUserId() const { return crashUserId; }

private:
    static Task<> Start(std::weak_ptr<LocalAnalyticsSdk> self, double seconds, std::function<void()> initialized);

    double startSeconds;
    bool initialized = false;
    bool collectionEnabled = false;
    std::optional<bool> consent;
    std::string crashUserId;
};

/// Attribution on this machine: it knows its device id a while after it is first asked, on the game's real clock, and
/// answers every ask from then on. The id is made once and kept in the engine's key-value store. Made as a shared
/// object, as the local analytics are.
class LocalAttribution final : public AttributionAdapter, public std::enable_shared_from_this<LocalAttribution> {
public:
    static constexpr const char* kDeviceIdKey = "AttributionDeviceId";

    explicit LocalAttribution(double secondsUntilKnown = 2) : secondsUntilKnown(secondsUntilKnown) {}

    void GetDeviceId(std::function<void(std::string)> answer) override;

private:
    static Task<> Learn(std::weak_ptr<LocalAttribution> self, double seconds);

    double secondsUntilKnown;
    bool learning = false;
    std::string deviceId;
    std::vector<std::function<void(std::string)>> waiting;
};

}  // namespace zarv
