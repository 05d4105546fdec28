#pragma once

#include <deque>
#include <memory>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "game/app/streaming/addressable_roles.h"

namespace zarv {

/// Work on a loader that can be called off, and then be used again for another loader.
class IJob {
public:
    virtual ~IJob() = default;

    virtual bool IsCancelled() const = 0;
    /// Calls off the work under way, and readies the job for this loader.
    virtual void Initialize(Ref<IAddressableLoader> loader) = 0;
    virtual Task<> Execute(Action onComplete) = 0;
    virtual void Cancel() = 0;
};

/// Unloads a loader once its delay has passed in game time.
class AddressableJob final : public IJob, public Tracked {
public:
    explicit AddressableJob(Ref<IAddressableLoader> target) { Initialize(target); }

    bool IsCancelled() const override { return source.IsCancelled(); }
    void Initialize(Ref<IAddressableLoader> target) override;
    /// `onComplete` runs only when the loader accepts the unload. A cancelled job ends quietly.
    Task<> Execute(Action onComplete) override;
    void Cancel() override { source.Cancel(); }

private:
    Ref<IAddressableLoader> loader;
    float delay = 0;
    CancellationSource source;
};

class AddressableJobPool {
public:
    /// The job that has been idle longest, or a new one.
    std::unique_ptr<IJob> GetJob(Ref<IAddressableLoader> loader);
    void ReturnJob(std::unique_ptr<IJob> job, bool cancel);

private:
    std::deque<std::unique_ptr<IJob>> pool;
};

}  // namespace zarv
