#include "game/app/streaming/asset_services.h"

#include "engine/core/static.h"

namespace zarv {

namespace {

/// The frame in which the next copy is made, and how many that frame has taken on.
struct Booking {
    std::int64_t frame;
    int copies;
};

Static<Booking> booking;

DelayFrames NextFreeFrame() {
    const std::int64_t now = Time::FrameCount();
    if (booking->frame <= now) *booking = {now + 1, 0};
    if (booking->copies == kCopiesPerFrame) *booking = {booking->frame + 1, 0};
    ++booking->copies;
    return DelayFrames(static_cast<int>(booking->frame - now));
}

}  // namespace

Task<Ref<Object>> detail::MakeCopy(Template reference, Vec3 position, Quat rotation, Ref<Transform> parent) {
    co_await NextFreeFrame();
    if (parent.GetHandle().Expired()) throw Cancelled{};
    co_return reference.Instantiate(position, rotation, parent.Get());
}

}  // namespace zarv
