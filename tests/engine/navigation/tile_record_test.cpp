/*
 * Checks a store of baked navigation tiles whose keys spell out the inputs of a bake. KeyOf packs
 * a tile's place, footprints and clearance into a string and InputsOf unpacks it, while Bake looks
 * a tile up and bakes it when it is absent. The tests call Record before the bakes that Bytes or
 * AddTo write out, and Parse turns those bytes back into a store.
 */
#include "engine/navigation/tile_record.h"

#include <fstream>
#include <iterator>

#include "engine/core/errors.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// A lagoon with a rock in it and a reef along its edge, over four tiles.
std::vector<Footprint> Lagoon() {
    // The tests change these three by index, so their order matters: 0 is the ground, 1 the rock
    // that blocks, 2 the closed outline with a height.
    return {{.points = {{0, 0}}, .radius = 14, .height = 0},
            {.points = {{-3, 4}}, .radius = 2, .blocks = true},
            {.points = {{-10, -10}, {10, -10}, {10, -6}}, .closed = true, .height = 0.5f}};
}

class TileRecordTest : public EngineTest {};

TEST_F(TileRecordTest, AKeyHoldsEveryInputOfABakeAndNothingElse) {
    const std::vector<Footprint> lagoon = Lagoon();
    const std::string key = TileRecord::KeyOf(-1, 2, lagoon, 0.75f);
    const TileRecord::Inputs inputs = TileRecord::InputsOf(key);
    EXPECT_EQ(inputs.tileX, -1);
    EXPECT_EQ(inputs.tileZ, 2);
    EXPECT_EQ(inputs.clearance, 0.75f);
    EXPECT_EQ(inputs.footprints, lagoon);

    // Any input that a bake reads changes the key, down to the last bit of a float.
    std::vector<std::string> keys{key, TileRecord::KeyOf(-1, 3, lagoon, 0.75f), TileRecord::KeyOf(0, 2, lagoon, 0.75f),
                                  TileRecord::KeyOf(-1, 2, lagoon, std::nextafter(0.75f, 1.f))};
    // Each change is made alone on a fresh copy, so two equal keys would mean that a field is left
    // out. The step that nextafter takes is tiny: 14 becomes about 14.000001.
    for (const auto change : std::initializer_list<void (*)(std::vector<Footprint>&)>{
             [](auto& footprints) { footprints[1].blocks = false; },
             [](auto& footprints) { footprints[2].closed = false; },
             [](auto& footprints) { footprints[0].radius = std::nextafter(14.f, 15.f); },
             [](auto& footprints) { footprints[2].height = -0.5f; },
             [](auto& footprints) { footprints[2].points.pop_back(); },
             [](auto& footprints) { footprints.pop_back(); }}) {
        std::vector<Footprint> changed = lagoon;
        change(changed);
        keys.push_back(TileRecord::KeyOf(-1, 2, changed, 0.75f));
    }
    // Sorting brings equal keys side by side, where adjacent_find looks. Ten are compared: the
    // first, three of another tile or clearance, and six of other footprints.
    std::ranges::sort(keys);
    EXPECT_EQ(std::ranges::adjacent_find(keys), keys.end());
}

TEST_F(TileRecordTest, AFoundTileIsTheBytesOfItsBakeAndOnlyAMissBakes) {
    const std::vector<Footprint> lagoon = Lagoon();
    TileRecord recording;
    recording.Record();
    std::vector<std::string> baked;
    // The first pair names the type, so that the bare ones after it can be deduced.
    for (const auto [x, z] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {5, 5}}) {
        baked.push_back(TakeBytes(recording.Bake(x, z, lagoon, 0.5f)));
    }
    // The empty tile at (5, 5) is recorded too, so five bakes are five misses here and none when
    // they are asked for again below.
    EXPECT_EQ(recording.Misses(), 5);
    EXPECT_TRUE(baked.back().empty()) << "nothing can be walked far from the lagoon";

    TileRecord found = TileRecord::Parse(recording.Bytes());
    for (int index = 0; const auto [x, z] : {std::pair{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {5, 5}}) {
        // The index moves on in the second check, so this one has to come first.
        EXPECT_EQ(TakeBytes(found.Bake(x, z, lagoon, 0.5f)), baked[index]);
        EXPECT_EQ(TakeBytes(BakeTile(x, z, lagoon, 0.5f)), baked[index++]);
    }
    EXPECT_EQ(found.Misses(), 0);
    // A parsed store that was not told to Record still bakes what it lacks.
    EXPECT_FALSE(TakeBytes(found.Bake(0, 0, lagoon, 0.25f)).empty());
    EXPECT_EQ(found.Misses(), 1) << "another clearance is another bake";
}

TEST_F(TileRecordTest, ADamagedFileIsRefused) {
    TileRecord record;
    record.Record();
    TakeBytes(record.Bake(0, 0, Lagoon(), 0.5f));
    const std::string bytes = record.Bytes();
    const std::pair<std::string, std::string> damaged[] = {{"empty", ""},
                                                           {"another kind of file", "{\"tiles\": []}"},
                                                           {"cut short in a tile", bytes.substr(0, bytes.size() - 3)},
                                                           {"cut short in its count", bytes.substr(0, 20)},
                                                           {"more after the last tile", bytes + "x"},
                                                           {"a count past its end", [&] {
                                                                std::string more = bytes;
                                                                // The length stays as it was, so only the changed
                                                                // value can give the damage away.
                                                                more[18] = '\x7f';
                                                                return more;
                                                            }()}};
    for (const auto& [what, text] : damaged) EXPECT_THROW(TileRecord::Parse(text), ContentError) << what;
    EXPECT_THROW(TileRecord::InputsOf(TileRecord::KeyOf(0, 0, Lagoon(), 0.5f) + "x"), ContentError);
}

TEST_F(TileRecordTest, ARecordAddedToAFileKeepsWhatTheFileHeld) {
    TileRecord first;
    first.Record();
    TakeBytes(first.Bake(0, 0, Lagoon(), 0.5f));
    TileRecord second;
    second.Record();
    TakeBytes(second.Bake(-1, 0, Lagoon(), 0.5f));
    TakeBytes(second.Bake(0, 0, Lagoon(), 0.5f));
    const std::filesystem::path file = dataFolder.Path() / "tiles.bin";
    first.AddTo(file);
    second.AddTo(file);
    std::ifstream written(file, std::ios::binary);
    // One tile and two tiles with one in common make two, so a shared key is held once.
    EXPECT_EQ(TileRecord::Parse(std::string(std::istreambuf_iterator<char>(written), {})).Tiles().size(), 2u);
}

TEST_F(TileRecordTest, TheShippedTilesAreWhatTheBakerMakesOfTheirGround) {
    const TileRecord& shipped = TileRecord::Shipped();
    // Without this the loop below would pass on an empty store.
    ASSERT_FALSE(shipped.Tiles().empty()) << "content/navigation/tiles.bin is missing: run scripts/record-navigation";
    for (const auto& [key, data] : shipped.Tiles()) {
        const TileRecord::Inputs inputs = TileRecord::InputsOf(key);
        // BakeTile is called directly, since a lookup could just hand back the recorded bytes.
        ASSERT_EQ(TakeBytes(BakeTile(inputs.tileX, inputs.tileZ, inputs.footprints, inputs.clearance)), data)
            << "the baker has changed since the tiles were recorded: run scripts/record-navigation";
    }
}

}  // namespace
}  // namespace zarv
