#include "engine/ui/layout_slot.h"

#include "support/touch_test.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using UiLayoutSlotTest = TouchTest;

TEST_F(UiLayoutSlotTest, AButtonTakesItsNamedSlotWhetherItComesFirstOrLastAndASecondClaimIsRefused) {
    Spawn(R"({"name": "Early", "rect": [90, 90], "image": {}, "takesSlot": "Mailbox"})");
    ShowScreen(R"({"name": "Column", "rect": {"anchor": "left", "at": [20, 0], "size": [120, 400]}, "children": [
                      {"name": "Shop", "slot": "Shop", "rect": {"anchor": "top", "size": [110, 110]}},
                      {"name": "Mailbox", "slot": "Mailbox", "rect": {"anchor": "bottom", "size": [110, 110]}}]})");
    Spawn(R"({"name": "Late", "rect": [90, 90], "image": {}, "takesSlot": "Shop"})");
    Frames(2);

    EXPECT_THAT(PixelsOf("Early"), ElementsAre(35, 1060, 90, 90));
    EXPECT_THAT(PixelsOf("Late"), ElementsAre(35, 770, 90, 90));
    EXPECT_FALSE(OnScreen("Shop")) << "a slot shows nothing of its own";

    Spawn(R"({"name": "Twin", "rect": [90, 90], "image": {}, "takesSlot": "Shop"})");
    Frames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("The slot Shop is already taken")));
}

}  // namespace
}  // namespace zarv
