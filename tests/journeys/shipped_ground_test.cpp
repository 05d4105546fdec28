#include "engine/navigation/tile_record.h"
#include "engine/scene/application.h"
#include "support/journey.h"

namespace zarv {
namespace {

/// The ground of the shipped levels is baked before they ship: a player's start takes every tile from the record.
class TheShippedGround : public Journey {};

TEST_F(TheShippedGround, IsRecordedForANewGameAndForTheDeepSea) {
    Start();
    EXPECT_EQ(TileRecord::Shipped().Misses(), 0) << "a level's ground has changed: run scripts/record-navigation";
    game.reset();

    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    const TemporaryFolder deepSea;
    std::filesystem::copy(project / "tests/journeys/sturdiness/saves/story", deepSea.Path());
    options.dataFolder = deepSea.Path();
    Start();
    EXPECT_EQ(TileRecord::Shipped().Misses(), 0) << "the Deep Sea's ground has changed: run scripts/record-navigation";
    game.reset();
}

}  // namespace
}  // namespace zarv
