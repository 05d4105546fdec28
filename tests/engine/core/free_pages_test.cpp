#include "engine/core/free_pages.h"

#include "engine/core/tracked.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class FreePagesTest : public EngineTest {
protected:
    static constexpr int kShoal = 50;

    /// Makes a shoal of objects under one root and destroys it at the end of a frame; returns how many tracked things
    /// went with it.
    int DestroyShoal(int fish = kShoal) {
        // The engine's first frame makes what it keeps.
        Frames();
        const int before = Tracked::LiveCount();
        Object& root = Object::Create("Shoal");
        for (int i = 0; i < fish; ++i) Object::Create("Fish", &root.GetTransform());
        const int made = Tracked::LiveCount() - before;
        Destroy(root);
        Frames();
        EXPECT_EQ(Tracked::LiveCount(), before);
        return made;
    }
};

TEST_F(FreePagesTest, GivesPagesBackOncePerBatchOfDestroyedThings) {
    // Whatever the fixture destroyed first, the count starts afresh at a return.
    while (FreePages::Returns() == 0) DestroyShoal();

    // Small losses add up: nothing is given back until they make a batch, and then once.
    int destroyed = 0;
    int shoals = 0;
    while (destroyed < FreePages::kBatch) {
        ASSERT_EQ(FreePages::Returns(), 1) << "after " << destroyed << " destroyed";
        destroyed += DestroyShoal();
        ++shoals;
    }
    EXPECT_EQ(FreePages::Returns(), 2);
    EXPECT_GT(shoals, 1);

    // A large destruction gives back once, however large, and the count starts again after it.
    DestroyShoal(FreePages::kBatch * 2);
    EXPECT_EQ(FreePages::Returns(), 3);
    DestroyShoal();
    EXPECT_EQ(FreePages::Returns(), 3);
}

}  // namespace
}  // namespace zarv
