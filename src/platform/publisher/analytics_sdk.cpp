#include "platform/publisher/analytics_sdk.h"

#include <string_view>

#include "engine/async/wait.h"
#include "engine/core/engine_prefs.h"
#include "engine/core/time.h"
#include "platform/publisher/request_base.h"

namespace zarv {

namespace {

std::string KeptId(std::string_view key) {
    std::string id = EnginePrefs::GetString(key);
    if (id.empty()) {
        id = PublisherRequestBase::NewId();
        EnginePrefs::SetString(key, id);
        // Written at once: an id that a kill could take back would make the installation someone else.
        EnginePrefs::Save();
    }
    return id;
}

}  // namespace

void LocalAnalyticsSdk::Initialize(std::function<void()> initialized) {
    Start(weak_from_this(), startSeconds, std::move(initialized)).Forget();
}

Task<> LocalAnalyticsSdk::Start(std::weak_ptr<LocalAnalyticsSdk> self, double seconds,
                                std::function<void()> initialized) {
    co_await Delay(seconds, Clock::Real);
    const std::shared_ptr<LocalAnalyticsSdk> sdk = self.lock();
    if (!sdk) co_return;
    // Set before the callback, so that the callback can already ask for the instance id.
    sdk->initialized = true;
    if (initialized) initialized();
}

void LocalAnalyticsSdk::GetInstanceId(std::function<void(std::string)> answer) {
    // Before the start the answer is empty and no id is made or stored.
    if (answer) answer(initialized ? KeptId(kInstanceIdKey) : std::string());
}

void LocalAttribution::GetDeviceId(std::function<void(std::string)> answer) {
    if (!answer) return;
    if (!deviceId.empty()) return answer(deviceId);
    waiting.push_back(std::move(answer));
    // Asks that arrive during the wait join `waiting`; only the first starts `Learn`.
    if (!std::exchange(learning, true)) Learn(weak_from_this(), secondsUntilKnown).Forget();
}

Task<> LocalAttribution::Learn(std::weak_ptr<LocalAttribution> self, double seconds) {
    co_await Delay(seconds, Clock::Real);
    const std::shared_ptr<LocalAttribution> attribution = self.lock();
    if (!attribution) co_return;
    attribution->deviceId = KeptId(kDeviceIdKey);
    // The list is taken out before the calls, so a callback that asks again cannot change it
    // mid-loop; with `deviceId` already set, it is answered at once.
    for (auto& answer : std::exchange(attribution->waiting, {})) answer(attribution->deviceId);
}

}  // namespace zarv
