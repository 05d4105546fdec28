/*
 * Makes copies of templates a few per frame, so that a burst of requests is spread over the coming
 * frames. A request books a place through `NextFreeFrame`, waits for that frame in `MakeCopy`, and
 * is instantiated there. The booking is shared, so requests from different methods queue together.
 * The public methods put the loading and releasing events around this work.
 */
#include "game/app/streaming/r_memory_loader.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"
#include "engine/core/static.h"

namespace zarv {

namespace {

/// The frame in which the next copy is made, and how many that frame has taken on.
struct Booking {
    std::int64_t frame;
    int copies;
};

Static<Booking> booking;

// With a limit of 2 and nothing booked, five requests in frame 10 get frames 11, 11, 12, 12 and
// 13, which are delays of 1, 1, 2, 2 and 3.
DelayFrames NextFreeFrame() {
    const std::int64_t now = Time::FrameCount();
    // A booking that is not ahead of the present frame is stale, and the count starts afresh in
    // the next one.
    if (booking->frame <= now) *booking = {now + 1, 0};
    if (booking->copies == RMemoryLoader::kCopiesPerFrame) *booking = {booking->frame + 1, 0};
    ++booking->copies;
    return DelayFrames(static_cast<int>(booking->frame - now));
}

Task<Ref<Object>> MakeCopy(Template reference, Vec3 position, Quat rotation, Ref<Transform> parent) {
    co_await NextFreeFrame();
    // Tested after the wait, since the parent may be destroyed while the copy stands in line.
    if (parent.GetHandle().Expired()) throw Cancelled{};
    co_return reference.Instantiate(position, rotation, parent.Get());
}

// Takes its arguments by value because they must outlive the call that starts it. After a logged
// exception `onComplete` still runs, with no copy.
Task<> Deliver(Task<Ref<Object>> making, std::string address, std::function<void(Object*)> onComplete) {
    Ref<Object> copy;
    try {
        copy = co_await making;
    } catch (const std::exception&) {
        Log::CurrentException("The copy of " + address);
    }
    onComplete(copy.Get());
}

}  // namespace

Task<const Object*> RMemoryLoader::CreateAsset(Template reference) {
    co_await NextFrame();
    co_return &reference.Prototype();
}

Task<Ref<Object>> RMemoryLoader::CreateAndInstantiateAsset(Template reference, Vec3 position, Quat rotation,
                                                           Ref<Transform> parent) {
    OnAssetLoading.Invoke(reference);
    const Ref<Object> copy = co_await MakeCopy(reference, position, rotation, parent);
    OnAssetLoaded.Invoke(reference);
    co_return copy;
}

Task<std::vector<Ref<Object>>> RMemoryLoader::CreateAndInstantiateAssets(Template reference, int count) {
    std::vector<Ref<Object>> copies;
    // With nothing to make, neither event is raised.
    if (count < 1) co_return copies;
    OnAssetLoading.Invoke(reference);
    while (std::ssize(copies) < count) copies.push_back(co_await MakeCopy(reference, Vec3(0), kNoRotation, nullptr));
    OnAssetLoaded.Invoke(reference);
    co_return copies;
}

void RMemoryLoader::InstantiateAsset(const Template& reference, std::function<void(Object*)> onComplete, Vec3 position,
                                     Quat rotation, Transform& parent) {
    OnAssetLoading.Invoke(reference);
    parent.Run(Deliver(MakeCopy(reference, position, rotation, parent), reference.Address(), std::move(onComplete)));
    OnAssetLoaded.Invoke(reference);
}

void RMemoryLoader::ReleaseAsset(const Template& reference, Object& copy) {
    OnAssetReleasing.Invoke(reference);
    copy.SetActive(false);
    Destroy(copy);
    OnAssetReleased.Invoke(reference);
}

}  // namespace zarv
