/*
 * Carries out one whim after another, drawn by weight, until the time is up. The first finger goes
 * through the driver, the second straight to Input, where it can stay down from one whim to the
 * next; whims that need it gone lift it first. All chance comes from the shared dice, so a seed
 * repeats a run only while the draws keep their number and order.
 */
#include "journeys/sturdiness/random_player.h"

#include "driver/autoplayer/autoplayer.h"
#include "engine/input/screen.h"
#include "game/player/interaction/interactable.h"
#include "journeys/sturdiness/sturdiness_test.h"

namespace zarv {
namespace {

constexpr int kSecondFinger = 1;
constexpr double kLongestVisitSeconds = 12;
constexpr float kVisitingDistance = 2;

}  // namespace

void RandomPlayer::Play(double seconds) {
    // The time is looked at only between whims, so the last one may overrun: a proper play begun
    // just before the end adds up to 15 seconds.
    const double end = driver.SecondsPlayed() + seconds;
    while (driver.SecondsPlayed() < end) FollowAWhim();
    LiftSecondFinger();
}

void RandomPlayer::FollowAWhim() {
    struct Whim {
        int weight;
        void (RandomPlayer::*follow)();
    };
    static constexpr Whim kWhims[] = {
        {20, &RandomPlayer::TapAnywhere},    {40, &RandomPlayer::TapAButton}, {10, &RandomPlayer::HammerAButton},
        {8, &RandomPlayer::TapTwoButtons},   {8, &RandomPlayer::HoldAButton}, {14, &RandomPlayer::Drag},
        {8, &RandomPlayer::UseSecondFinger}, {4, &RandomPlayer::VisitAPlace}, {5, &RandomPlayer::PlayProperly},
        {4, &RandomPlayer::Leave},           {1, &RandomPlayer::DrawAFrame}};
    int total = 0;
    for (const Whim& whim : kWhims) total += whim.weight;
    // The weights add up to 122, so the roll is 0 to 121 and some whim always takes it below zero.
    // A roll of 65 falls to 45, then 5, then -5, which picks HammerAButton; it owns the rolls 60
    // to 69.
    int roll = dice.Range(0, total);
    const Whim* whim = std::ranges::find_if(kWhims, [&](const Whim& next) { return (roll -= next.weight) < 0; });
    (this->*whim->follow)();
}

void RandomPlayer::TapAnywhere() {
    driver.Tap(AnyPixel());
    Hesitate(0.3);
}

void RandomPlayer::TapAButton() {
    driver.Tap(AnyButton());
    Hesitate(1.5);
}

void RandomPlayer::HammerAButton() {
    const Vec2 button = AnyButton();
    // Two to eight taps on a spot chosen once: if the first closes the button, the rest hit
    // whatever lies there now.
    for (int taps = dice.Range(2, 9); taps > 0; --taps) driver.Tap(button);
}

/// Both fingers lift in the same frame.
void RandomPlayer::TapTwoButtons() {
    const Vec2 first = AnyButton();
    const Vec2 second = AnyButton();
    // UseSecondFinger may have left it down, and the Down below should begin a new touch.
    LiftSecondFinger();
    for (const TouchPhase phase : {TouchPhase::Down, TouchPhase::Up}) {
        Input::ReportTouch(kSecondFinger, phase, second);
        driver.Touch(phase, first);
    }
}

void RandomPlayer::HoldAButton() {
    const Vec2 button = AnyButton();
    driver.Touch(TouchPhase::Down, button);
    Hesitate(2);
    // One time in four the game is put away with the finger still down, and the touch ends only
    // after the return.
    if (dice.Range(0, 4) == 0) Leave();
    driver.Touch(Maybe() ? TouchPhase::Up : TouchPhase::Cancel, button);
}

/// It may go beyond the edges, as a mouse does.
void RandomPlayer::Drag() {
    Vec2 finger = AnyPixel();
    driver.Touch(TouchPhase::Down, finger);
    for (int turns = dice.Range(1, 5); turns > 0; --turns) {
        // Steps add up over one to four turns, and nothing brings the finger back inside the
        // screen.
        finger += dice.InsideUnitCircle() * static_cast<float>(Screen::Size().x);
        driver.Touch(TouchPhase::Move, finger);
        Hesitate(2);
    }
    driver.Touch(TouchPhase::Up, finger);
}

/// It stays down through whatever comes next.
void RandomPlayer::UseSecondFinger() {
    // Drawn without regard to what the finger did before, so a Move or Up may come with no Down.
    const TouchPhase phase = OneOf(EnumValues<TouchPhase>(), dice);
    Input::ReportTouch(kSecondFinger, phase, Maybe() ? AnyButton() : AnyPixel());
    driver.Step();
}

/// Brings the place's buttons within reach, whether or not there is business to do.
void RandomPlayer::VisitAPlace() {
    const Vec3 place = OneOf(PlacesToVisit(), dice);
    LiftSecondFinger();
    Hands hands(driver);
    const double givingUp = driver.SecondsPlayed() + kLongestVisitSeconds;
    while (driver.SecondsPlayed() < givingUp) {
        if (hands.SwimToward(place, kVisitingDistance)) break;
    }
    // Reached on arrival and on giving up alike, so the next whim does not start with the hands
    // still steering.
    hands.LetGo();
}

void RandomPlayer::PlayProperly() {
    LiftSecondFinger();
    Autoplayer(driver).Play(dice.Range(1.0, 15.0));
}

std::vector<Vec3> RandomPlayer::PlacesToVisit() {
    // The world's origin is always in the list, so OneOf has something to pick even when no
    // building is there.
    std::vector<Vec3> places{Vec3(0)};
    for (Component* part : FindAllInScenes<Component>()) {
        if (dynamic_cast<IInteractableBase*>(part)) places.push_back(part->GetTransform().Position());
    }
    return places;
}

double RandomPlayer::AnyAbsence() {
    // The longest, 100,000 seconds, is more than 27 hours, so the date has changed on return.
    return OneOf(std::array{0.0, 3.0, 200.0, 4000.0, 100'000.0}, dice);
}

Vec2 RandomPlayer::AnyPixel() {
    // Braces fix the order of the two draws, x before y, which parentheses would leave to the
    // compiler.
    return Vec2{dice.Value(), dice.Value()} * Vec2(Screen::Size());
}

Vec2 RandomPlayer::AnyButton() {
    std::vector<ScreenItem> buttons = QueryScreen();
    std::erase_if(buttons, [](const ScreenItem& item) { return !item.pressable; });
    return buttons.empty() ? AnyPixel() : OneOf(buttons, dice).pixels.Center();
}

/// Mostly far shorter than the limit, so that the next touch lands in the middle of an animation.
void RandomPlayer::Hesitate(double longestSeconds) {
    // The cube favours short waits: with a limit of 2 seconds, a draw of 0.5 waits 0.25.
    driver.Wait(longestSeconds * std::pow(dice.Value(), 3));
}

void RandomPlayer::LiftSecondFinger() {
    // Sent whether or not the finger is down; the pixel is drawn from the dice either way.
    Input::ReportTouch(kSecondFinger, TouchPhase::Up, AnyPixel());
}

}  // namespace zarv
