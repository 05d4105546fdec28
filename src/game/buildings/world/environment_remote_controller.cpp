/*
 * Waits until the system is up, then hides the listed objects if the environment is disabled
 * remotely; otherwise they stay as they are.
 */
#include "game/buildings/world/environment_remote_controller.h"

#include "game/app/remote/remote_manager.h"

namespace zarv {

Task<> EnvironmentRemoteController::Initialize() {
    co_await WaitForSystemUpAndRunning();
    if (RemoteManager::GetEnvironmentEnabled()) co_return;
    for (const Ref<Object>& environment : targetEnvironments) environment->SetActive(false);
}

}  // namespace zarv
