#include "platform/publisher/analytics_sdk.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/async/wait.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/format.h"
#include "engine/core/guid.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

/// The ids draw from a stream of their own, so that making one never moves the game's random course.
Static<std::optional<RandomStream>> idStream;

std::string NewId() {
    if (!*idStream) *idStream = RandomStream(static_cast<std::uint64_t>(PublisherServices::Times().Timestamp()));
    const std::uint64_t high = (*idStream)->Next();
    const std::uint64_t low = (*idStream)->Next();
    return Guid::Parse(fmt::format("{:016x}{:016x}", high, low)).ToString();
}

std::string KeptId(std::string_view key) {
    std::string id = EnginePrefs::GetString(key);
    if (id.empty()) {
        id = NewId();
        EnginePrefs::SetString(key, id);
        // Written at once: an id that a kill could take back would make the installation someone else.
        EnginePrefs::Save();
    }
    return id;
}

}  // namespace

void LocalAnalyticsSdk::Initialize(std::function<void()> initialized) {
    Start(std::move(initialized)).Forget();
}

Task<> LocalAnalyticsSdk::Start(std::function<void()> initialized) {
    co_await Delay(startSeconds, Clock::Real);
    this->initialized = true;
    if (initialized) initialized();
}

void LocalAnalyticsSdk::GetInstanceId(std::function<void(std::string)> answer) {
    if (answer) answer(initialized ? KeptId(kInstanceIdKey) : std::string());
}

LocalAttribution::LocalAttribution(double secondsUntilKnown) {
    Learn(secondsUntilKnown).Forget();
}

Task<> LocalAttribution::Learn(double seconds) {
    co_await Delay(seconds, Clock::Real);
    deviceId = KeptId(kDeviceIdKey);
    for (auto& answer : std::exchange(waiting, {})) answer(deviceId);
}

void LocalAttribution::GetDeviceId(std::function<void(std::string)> answer) {
    if (!answer) return;
    if (deviceId.empty()) {
        waiting.push_back(std::move(answer));
    } else {
        answer(deviceId);
    }
}

}  // namespace zarv
