/*
 * Creates the chosen kind of updaters and measures what they cost per frame. The early update
 * takes a time stamp, and the late update of the same frame turns it into a duration and adds it
 * to the totals.
 */
#include "game/app/services/update_examples.h"

#include "game/app/services/ticker.h"

namespace zarv {

void ExampleUpdatePublisher::OnDisable() {
    if (!UpdatePublisher::IsShuttingDown()) UpdatePublisher::Instance()->Unsubscribe(*this);
}

void ExampleUpdater::Describe(Fields& fields) {
    fields("updateMethodType", updateMethodType)("tickOnEvery", tickOnEvery)("updaterCount", updaterCount);
    fields("totalTicks", totalTicks)("lastTicks", lastTicks)("secondCount", secondCount);
}

void ExampleUpdater::OnCreate() {
    for (int index = 0; index < updaterCount; ++index) CreateUpdater(index);
    // An idle timer runs beside them, as some always do in the game.
    Ticker::Schedule(1, [] {}, this);
}

void ExampleUpdater::CreateUpdater(int index) {
    switch (updateMethodType) {
        case UpdateMethodType::Classic:
            Object::Create(fmt::format("ClassicUpdater{}", index)).Add<ExampleUpdateClassic>();
            break;
        case UpdateMethodType::Publisher:
            Object::Create(fmt::format("PublisherUpdater{}", index)).Add<ExampleUpdatePublisher>();
            break;
        // A deque leaves its elements in place as it grows, which matters because the publisher is
        // given their addresses.
        case UpdateMethodType::BasePublisher: updatersPublisherBase.emplace_back(); break;
    }
}

void ExampleUpdater::OnUpdate() {
    if (Time::Now() >= tickOnEvery) frameStart = Stopwatch::now();
}

void ExampleUpdater::OnLateUpdate() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Empty during the warm-up, so those frames are not counted.
    if (!frameStart) return;
    // Taking the stamp also clears it, so one stamp is measured once. The cast rounds down: 250 ns
    // gives 2 ticks.
    lastTicks = std::chrono::duration_cast<Ticks>(Stopwatch::now() - *std::exchange(frameStart, {})).count();
    totalTicks += lastTicks;
    ++secondCount;
}

}  // namespace zarv
