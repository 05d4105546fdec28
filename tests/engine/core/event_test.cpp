/*
 * Checks how an event calls its subscribers: the order, what a removal takes away, and what a
 * raise does when its handlers change the list or destroy owners or the event itself. Listeners
 * append their letter to a shared string, so one comparison shows who was called and when. The
 * last test covers references that outlive their object.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

namespace zarv {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear(int) { heard += name; }
    void HearWithoutPayload() { heard += '!'; }

    std::string& heard;
    char name;
};

TEST(Event, RunsInOrderAndRemovesTheLastEqualSubscription) {
    std::string heard;
    Listener a(heard, 'a'), b(heard, 'b');
    Event<int> event;
    event.Add(&a, &Listener::Hear);
    event.Add(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
    event.Add(&a, &Listener::HearWithoutPayload);
    event.Invoke(1);
    // The later of the two equal entries goes, leaving a, b and the one without payload, so the
    // second raise adds "ab!". Taking the first would add "ba!".
    event.Remove(&a, &Listener::Hear);
    event.Invoke(1);
    EXPECT_EQ(heard, "aba!ab!");
}

TEST(Event, ARaiseKeepsItsSnapshotButSkipsDestroyedOwners) {
    std::string heard;
    auto first = std::make_unique<Listener>(heard, '-');
    auto doomed = std::make_unique<Listener>(heard, 'd');
    Listener removed(heard, 'r'), added(heard, 'n');
    Event<int> event;
    event.Add(first.get(), [&] {
        event.Remove(&removed, &Listener::Hear);
        event.Add(&added, &Listener::Hear);
        doomed.reset();
        first.reset();
    });
    event.Add(&removed, &Listener::Hear);
    event.Add(doomed.get(), &Listener::Hear);

    // The first raise still calls the removed listener and skips the doomed one, giving "r"; the
    // second finds only the added one, giving "n".
    event.Invoke(1);
    event.Invoke(1);
    EXPECT_EQ(heard, "rn");
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, RaisesNestAndAHandlerMayDestroyTheEvent) {
    std::vector<int> heard;
    auto event = std::make_unique<Event<int>>();
    // Depth 0 raises again before the second handler has run. The inner raise destroys the event,
    // yet both raises still reach the second handler, inner first: 1, then 0.
    event->Add(nullptr, [&](int depth) { depth == 0 ? event->Invoke(1) : event.reset(); });
    event->Add(nullptr, [&](int depth) { heard.push_back(depth); });
    event->Invoke(0);
    EXPECT_THAT(heard, testing::ElementsAre(1, 0));
}

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> stale = first.get();
    first.reset();
    Tracked second;
    // The test means something only if the slot is really reused, so that is asserted first.
    ASSERT_EQ(second.GetHandle().slot, stale.GetHandle().slot);
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<Tracked>(second));
    EXPECT_THROW(stale->DebugName(), std::runtime_error);
}

}  // namespace
}  // namespace zarv
