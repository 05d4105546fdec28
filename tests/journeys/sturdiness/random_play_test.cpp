#include "journeys/sturdiness/random_player.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

using testing::IsEmpty;

constexpr int kStretches = 10;
constexpr double kSecondsPerStretch = 30;

struct Sitting {
    std::uint64_t seed;
    /// "new" for a game that has never been played.
    std::string save;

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
        if (stretch % 5 == 1) Restart(Player().AnyAbsence());
        if (stretch % 5 == 3) PullThePlug();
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

}  // namespace
}  // namespace zarv
