/*
 * Plays the game with random touches from fixed seeds and checks after each stretch that its state
 * is sound and its log holds no error or warning. Seed and PlaceSave fill in the options, so both
 * come before Start. The test and its RandomPlayer draw from one dice stream, so adding or moving
 * a draw changes what follows in a sitting. A second test touches at huge, infinite and NaN
 * positions.
 */
#include "journeys/sturdiness/random_player.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kStretches = 10;
constexpr double kSecondsPerStretch = 30;

struct Sitting {
    std::uint64_t seed;
    /// "new" for a game that has never been played.
    std::string save;

    // Names the tests too, through PrintToStringParamName, so the result must be unique: the two
    // new games become new1 and new6.
    friend void PrintTo(const Sitting& sitting, std::ostream* out) { *out << sitting.save << sitting.seed; }
};

/// The six sittings of five minutes make half an hour.
class RandomPlay : public SturdinessTest, public testing::WithParamInterface<Sitting> {
protected:
    RandomPlayer Player() { return {*game, dice}; }

    /// The next start is touched and put away while it loads.
    void PullThePlug() {
        options.now = WallClock::UtcNow().AddSeconds(Player().AnyAbsence());
        options.seed = dice.Next();
        // Destroys the running game with no Quit before it, then starts another on the same data
        // folder.
        game.emplace(options);
        Wait(dice.Range(0.0, 3.0));
        Player().TapAnywhere();
        Player().Leave();
        game->Ready();
    }
};

TEST_P(RandomPlay, NothingBreaksAndTheGameGoesOn) {
    Seed(GetParam().seed);
    if (GetParam().save != "new") PlaceSave(GetParam().save);
    Start();
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        Player().Play(kSecondsPerStretch);
        ExpectSoundState();
        // Of the stretches 0 to 9, a restart follows 1 and 6 and a pulled plug follows 3 and 8.
        if (stretch % 5 == 1) Restart(Player().AnyAbsence());
        if (stretch % 5 == 3) PullThePlug();
        // Taken after the restart, so what is logged while leaving and loading counts as well.
        ASSERT_THAT(log.TakeErrors(), IsEmpty());
        ASSERT_THAT(log.TakeWarnings(), IsEmpty());
    }
    ExpectPlayGoesOn();
    game->Quit();
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(Sitting{1, "new"}, Sitting{2, "early"}, Sitting{3, "middle"},
                                         Sitting{4, "late"}, Sitting{5, "last"}, Sitting{6, "new"}),
                         testing::PrintToStringParamName());

TEST_F(SturdinessTest, TouchesFarOffOrAtNoPointLeaveTheCreatureSomewhereAndSaveNoneOfIt) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // What the driver makes of a move to 1e39.
    constexpr float kBeyond = std::numeric_limits<float>::infinity();
    Seed(1);
    PlaceSave("middle");
    Start();
    const std::vector<std::vector<std::pair<TouchPhase, Vec2>>> strokes{
        {{TouchPhase::Down, {-kLargest, 500}}, {TouchPhase::Move, {kLargest, 500}}, {TouchPhase::Up, {kLargest, 500}}},
        {{TouchPhase::Down, {270, 480}}, {TouchPhase::Move, {kBeyond, 480}}, {TouchPhase::Up, {kBeyond, kBeyond}}},
        {{TouchPhase::Down, {kNaN, 480}}, {TouchPhase::Move, {270, kNaN}}, {TouchPhase::Up, {kNaN, kNaN}}}};
    for (const auto& stroke : strokes) {
        for (const auto& [phase, pixel] : stroke) {
            game->Touch(phase, pixel);
            Wait(0.5);
        }
        ExpectSoundState();
    }
    ExpectPlayGoesOn();
    game->Quit();
    // Read after Quit, so that it covers what the game writes on its way out.
    EXPECT_THAT(dataFolder.Read("storage.json"), testing::Not(testing::AnyOf(HasSubstr("NaN"), HasSubstr("Infinity"))));
}

}  // namespace
}  // namespace zarv
