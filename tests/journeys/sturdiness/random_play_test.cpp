#include "driver/autoplayer/autoplayer.h"
#include "engine/input/screen.h"
#include "game/player/interaction/interactable.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

constexpr double kSecondsEach = 300;
constexpr int kSecondFinger = 1;

struct Session {
    std::uint64_t seed;
    /// Empty for a new game.
    std::string save;
};

/// Half an hour, all sessions together, of a player who does anything at any moment.
class RandomPlay : public SturdinessTest, public testing::WithParamInterface<Session> {
protected:
    void DoAnything() {
        struct Whim {
            int weight;
            void (RandomPlay::*follow)();
        };
        static constexpr Whim kWhims[] = {
            {20, &RandomPlay::TapAnywhere},   {40, &RandomPlay::TapAButton}, {10, &RandomPlay::HammerAButton},
            {8, &RandomPlay::TapTwoButtons},  {8, &RandomPlay::HoldAButton}, {14, &RandomPlay::Drag},
            {8, &RandomPlay::UseSecondFinger}, {4, &RandomPlay::VisitABuilding}, {6, &RandomPlay::PlayProperly},
            {4, &RandomPlay::Leave},          {1, &RandomPlay::StartAgain},  {1, &RandomPlay::DrawAFrame}};
        int total = 0;
        for (const Whim& whim : kWhims) total += whim.weight;
        int roll = dice.Range(0, total);
        const Whim* whim = std::ranges::find_if(kWhims, [&](const Whim& next) { return (roll -= next.weight) < 0; });
        (this->*whim->follow)();
    }

    void LiftSecondFinger() { Input::ReportTouch(kSecondFinger, TouchPhase::Up, AnyPixel()); }

private:
    bool Maybe() { return dice.Range(0, 2) == 0; }
    Vec2 AnyPixel() { return Vec2{dice.Value(), dice.Value()} * Vec2(Screen::Size()); }

    Vec2 AnyButton() {
        std::vector<ScreenItem> buttons = QueryScreen();
        std::erase_if(buttons, [](const ScreenItem& item) { return !item.pressable; });
        return buttons.empty() ? AnyPixel() : OneOf(buttons, dice).pixels.Center();
    }

    /// Mostly far shorter than the limit, so that the next touch lands in the middle of an animation.
    void Hesitate(double longestSeconds) { Wait(longestSeconds * std::pow(dice.Value(), 3)); }

    void TapAnywhere() {
        game->Tap(AnyPixel());
        Hesitate(0.3);
    }

    void TapAButton() {
        game->Tap(AnyButton());
        Hesitate(1.5);
    }

    void HammerAButton() {
        const Vec2 button = AnyButton();
        for (int taps = dice.Range(2, 9); taps > 0; --taps) game->Tap(button);
    }

    /// Both fingers lift in the same frame.
    void TapTwoButtons() {
        const Vec2 first = AnyButton();
        const Vec2 second = AnyButton();
        LiftSecondFinger();
        for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
            Input::ReportTouch(kSecondFinger, phase, second);
            game->Touch(phase, first);
        }
    }

    void HoldAButton() {
        const Vec2 button = AnyButton();
        game->Touch(TouchPhase::Down, button);
        Hesitate(2);
        if (dice.Range(0, 4) == 0) Leave();
        game->Touch(Maybe() ? TouchPhase::Up : TouchPhase::Cancel, button);
    }

    /// It may go beyond the edges, as a mouse does.
    void Drag() {
        Vec2 finger = AnyPixel();
        game->Touch(TouchPhase::Down, finger);
        for (int turns = dice.Range(1, 5); turns > 0; --turns) {
            finger += dice.InsideUnitCircle() * static_cast<float>(Screen::Size().x);
            game->Touch(TouchPhase::Move, finger);
            Hesitate(2);
        }
        game->Touch(TouchPhase::Up, finger);
    }

    /// It stays down through whatever comes next.
    void UseSecondFinger() {
        const TouchPhase phase = OneOf(EnumValues<TouchPhase>(), dice);
        Input::ReportTouch(kSecondFinger, phase, Maybe() ? AnyButton() : AnyPixel());
        game->Step();
    }

    /// Brings the buttons of buildings and quest givers within reach, whether or not there is business to do.
    void VisitABuilding() {
        std::vector<Component*> buildings = FindAllInScenes<Component>();
        std::erase_if(buildings, [](Component* part) { return !dynamic_cast<IInteractableBase*>(part); });
        if (buildings.empty()) return;
        const Vec3 place = OneOf(buildings, dice)->GetTransform().Position();
        LiftSecondFinger();
        Hands hands(*game);
        const double givingUp = game->SecondsPlayed() + 12;
        while (!hands.SwimToward(place, 2) && game->SecondsPlayed() < givingUp) {
        }
        hands.LetGo();
    }

    void PlayProperly() {
        LiftSecondFinger();
        Autoplayer(*game).Play(dice.Range(1.0, 20.0));
    }

    void Leave() { game->Away(AnyAbsence()); }

    void StartAgain() {
        if (Maybe()) {
            Restart(AnyAbsence());
            return;
        }
        // The plug is pulled, and the next start is touched and left while it loads.
        options.now = WallClock::UtcNow().AddSeconds(AnyAbsence());
        options.seed = dice.Next();
        secondsOfEarlierRuns += game->SecondsPlayed();
        game.emplace(options);
        Wait(dice.Range(0.0, 3.0));
        TapAnywhere();
        Leave();
        game->Ready();
    }

    double AnyAbsence() { return OneOf(std::array{0.0, 3.0, 200.0, 4000.0, 100'000.0}, dice); }
    void DrawAFrame() { game->Step(/*draw=*/true); }

protected:
    double secondsOfEarlierRuns = 0;
};

TEST_P(RandomPlay, NothingBreaksAndTheGameGoesOn) {
    Seed(GetParam().seed);
    if (!GetParam().save.empty()) PlaceSave(GetParam().save);
    Start();
    while (secondsOfEarlierRuns + game->SecondsPlayed() < kSecondsEach) {
        DoAnything();
        ExpectSoundState();
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty());
        ASSERT_THAT(log.TakeWarnings(), testing::IsEmpty());
    }
    LiftSecondFinger();
    ExpectPlayGoesOn();
    game->Quit();
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values(Session{1, ""}, Session{2, "early"}, Session{3, "middle"},
                                         Session{4, "middle"}, Session{5, "late"}, Session{6, "late"}),
                         [](const auto& test) {
                             return fmt::format("{}{}", test.param.save.empty() ? "new" : test.param.save,
                                                test.param.seed);
                         });

}  // namespace
}  // namespace zarv
