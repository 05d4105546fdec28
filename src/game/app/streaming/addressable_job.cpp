/*
 * Runs a delayed unload that can be cancelled, and recycles the jobs through a queue: taken from
 * the front, returned to the back.
 */
#include "game/app/streaming/addressable_job.h"

#include "engine/async/wait.h"

namespace zarv {

void AddressableJob::Initialize(Ref<IAddressableLoader> target) {
    loader = target;
    const auto* patient = dynamic_cast<const IHaveDelay*>(loader.Get());
    // A loader that does not implement `IHaveDelay` gets no delay.
    delay = patient ? patient->Delay() : 0;
    source.Renew();
}

Task<> AddressableJob::Execute(Action onComplete) {
    try {
        co_await Delay(delay, Clock::Scaled, source.Token());
    } catch (const Cancelled&) {
        co_return;
    }
    // The loader may have gone during the wait. `false` marks the unload as automatic, which a
    // loader for manual use refuses.
    if (loader) loader->UnloadAssets(false, std::move(onComplete));
}

std::unique_ptr<IJob> AddressableJobPool::GetJob(Ref<IAddressableLoader> loader) {
    if (pool.empty()) return std::make_unique<AddressableJob>(loader);
    std::unique_ptr<IJob> job = std::move(pool.front());
    pool.pop_front();
    job->Initialize(loader);
    return job;
}

void AddressableJobPool::ReturnJob(std::unique_ptr<IJob> job, bool cancel) {
    if (cancel) job->Cancel();
    pool.push_back(std::move(job));
}

}  // namespace zarv
