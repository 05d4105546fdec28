#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/mainquest/elevator/submarine_elevator_system.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// Late in the Deep Sea with the base's store run down to half, so that the card that offers energy for a video stands
/// at the top of the screen as the elevator brings the creature back down and the sea's name comes up.
class AreaBanner : public DeepSeaTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    static SubmarineElevatorSystem& Elevator() { return *FindInScenes<SubmarineElevatorSystem>(); }

    void Ride(Vec3 dock) {
        WarpTo(dock);
        ASSERT_TRUE(game->RunUntil([] { return Elevator().State() == SubmarineState::Running; }, 2)) << "no ride";
        ASSERT_TRUE(game->RunUntil([] { return Elevator().State() != SubmarineState::Running; }, 6));
    }
};

bool Overlap(const Rect& first, const Rect& second) {
    const Rect shared = first.Intersection(second);
    return shared.Width() > 2 && shared.Height() > 2;
}

// The name of the sea just reached fades in and out again while the card is up: all the while it is drawn, it lies on
// neither the card nor the card's close button.
TEST_P(AreaBanner, TheSeasNameKeepsOffTheEnergyCard) {
    LaySave("throne");
    options.size = GetParam();
    options.now = DateTime::Parse("2027-03-01 13:42:00");
    Start();
    CloseDealPanels();
    Ride(Elevator().DownDockPosition());
    ASSERT_TRUE(OnScreen("CORAL SEA"));
    Wait(4);
    EnergyCargoCapacity& store = *FindInScenes<EnergyCargoCapacity>(Search::IncludeInactive);
    store.Consume(store.CurrentEnergyAmount() - store.MaxEnergyAmount() / 2);
    Ride(Elevator().UpDockPosition());

    int looks = 0;
    for (int step = 0; step < 16; ++step) {
        std::optional<ScreenItem> name;
        std::vector<ScreenItem> card;
        for (ScreenItem& item : QueryScreen()) {
            if (item.pixels.Empty()) continue;
            if (item.text == "DEEP SEA") name = item;
            if (item.path.ends_with("EnergyOffer/Body/Card") || item.path.ends_with("EnergyOffer/Body/Card/Close"))
                card.push_back(item);
        }
        ASSERT_EQ(card.size(), 2u) << "the card and its close button are up";
        if (name) {
            ++looks;
            for (const ScreenItem& part : card)
                EXPECT_FALSE(Overlap(name->pixels, part.pixels)) << "the sea's name lies on " << part.path;
        }
        Wait(0.25);
    }
    EXPECT_GT(looks, 4) << "the sea's name came up";
}

INSTANTIATE_TEST_SUITE_P(Windows, AreaBanner, testing::Values(glm::ivec2(540, 960), glm::ivec2(1280, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace zarv
