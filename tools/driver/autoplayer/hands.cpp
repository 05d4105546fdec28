/*
 * Turns what an errand wants into touches and waits on the driver, with one finger that is either
 * on the joystick or in the air. Look takes a snapshot of the screen, and the search for buttons
 * and lists goes by that snapshot until the next one. stickCentre holds the spot where the finger
 * is down; swimming leaves it down between calls, so taps, scrolls and absences lift it first.
 */
#include "driver/autoplayer/hands.h"

#include "engine/input/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/scroll_view.h"
#include "game/hud/feedback/joystick_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {
namespace {

constexpr double kReactionSeconds = 0.15;
constexpr double kSecondsAfterATap = 0.4;
constexpr float kPushPixels = 160;
constexpr float kDragPixels = 150;
/// A corner this near counts as rounded.
constexpr float kCornerReach = 0.7f;
/// A stroke that has moved the creature less than this has run into something.
constexpr float kSnaggedWithin = 0.05f;

std::string_view LastName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

// Matches from the end backwards. For "Upgrades/HP/Buy" the path's last step must be Buy itself;
// from then on steps that do not match are passed over, so HP is found, Content and Panel are
// skipped, and Upgrades completes the match. Empty names match any path.
bool PathHas(std::string_view path, std::string_view names) {
    for (bool isLast = true; !names.empty(); isLast = false) {
        const std::string_view name = names.substr(names.rfind('/') + 1);
        names.remove_suffix(std::min(name.size() + 1, names.size()));
        std::string_view step;
        do {
            if (path.empty()) return false;
            step = path.substr(path.rfind('/') + 1);
            path.remove_suffix(std::min(step.size() + 1, path.size()));
        } while (step != name && !isLast);
        if (step != name) return false;
    }
    return true;
}

}  // namespace

void Hands::Look() {
    items = QueryScreen(ScreenTexts::Left, paths);
    buttons.clear();
    // Items run from back to front, so going through them in reverse puts the foremost button
    // first. The entries point into items, and so does what Button returns: no such pointer may be
    // kept past the next look.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->pressable) buttons.emplace_back(LastName(item->path), &*item);
    }
    ++looks;
}

const ScreenItem* Hands::Button(std::string_view names) const {
    // A path ends with the names only if its last name is theirs.
    const std::string_view last = LastName(names);
    for (const auto& [name, item] : buttons) {
        if ((names.empty() || name == last) && PathHas(item->path, names)) return item;
    }
    return nullptr;
}

bool Hands::Press(std::string_view names) {
    if (!Button(names)) return false;
    if (stickCentre) {
        // The creature drifts on, and with it any button that floats in the world.
        LetGo();
        Rest();
        Look();
    }
    // Sought anew, since the second look replaces the items, and the button may have moved or
    // gone.
    if (const ScreenItem* button = Button(names)) {
        driver.Tap(button->pixels.Center());
        driver.Wait(kSecondsAfterATap);
    }
    return true;
}

void Hands::Tap(const ScreenItem& button) {
    const Vec2 spot = button.pixels.Center();
    LetGo();
    driver.Tap(spot);
    driver.Wait(kSecondsAfterATap);
}

bool Hands::ScrollToward(std::string_view rowName) {
    for (const ScreenItem& item : items) {
        const ScrollView* list = item.object->Find<ScrollView>();
        const Transform* row = list ? list->GetTransform().FindDescendant(rowName) : nullptr;
        if (!row) continue;

        const Vec2 middle = item.pixels.Center();
        // Pixels grow downward: for a row below the list's middle the stroke is (0, -150), so the
        // finger goes from 150 below the middle to 150 above it and pulls the row up.
        const Vec2 stroke(0, row->Position().y < list->GetTransform().Position().y ? -kDragPixels : kDragPixels);
        LetGo();
        driver.Touch(TouchPhase::Down, middle - stroke);
        driver.Touch(TouchPhase::Move, middle);
        driver.Touch(TouchPhase::Move, middle + stroke);
        // A finger that rests before it lifts does not flick the list.
        driver.Wait(kSecondsAfterATap);
        driver.Touch(TouchPhase::Up, middle + stroke);
        return true;
    }
    return false;
}

bool Hands::SwimToward(Vec3 place, float closeEnough) {
    const Vec3 here = PlayerController::GetAgentPosition();
    const bool hasArrived = FlatDistance(here, place) <= closeEnough;
    if (hasArrived) {
        LetGo();
    } else {
        const std::vector<Vec3> corners = Navigation::CalculatePath(here, place).corners;
        const auto next =
            std::ranges::find_if(corners, [&](Vec3 corner) { return FlatDistance(here, corner) > kCornerReach; });
        // With no corner beyond the reach, as when the path is empty, it heads straight for the
        // place.
        Push(VeerIfSnagged((next == corners.end() ? place : *next) - here, here));
    }
    Rest();
    return hasArrived;
}

Vec3 Hands::VeerIfSnagged(Vec3 direction, Vec3 here) {
    // The exchange comes first, so that the place is noted even while the finger is up; a creature
    // that no stick is moving does not count as snagged.
    const bool isSnagged = FlatDistance(std::exchange(lastPlace, here), here) < kSnaggedWithin && stickCentre;
    if (!isSnagged) return direction;
    veersLeft = !veersLeft;
    // As long as the direction is on the flat, so the sum turns the push by 45 degrees: (0, 0, 1)
    // becomes (-1, 0, 1) or (1, 0, 1).
    const Vec3 left(-direction.z, 0, direction.x);
    return direction + (veersLeft ? left : -left);
}

void Hands::Push(Vec3 direction) {
    // Scripted moments take the joystick away from the finger.
    if (stickCentre && !joystick->IsControlling()) LetGo();
    if (!stickCentre) {
        stickCentre = FreeSpot();
        if (!stickCentre) return;
        joystick = FindInScenes<JoystickSystem>(Search::IncludeInactive);
        driver.Touch(TouchPhase::Down, *stickCentre);
    }
    // Ahead in the world is up on the screen, hence the minus: (0, 0, 1) puts the finger 160
    // pixels above where it came down.
    driver.Touch(TouchPhase::Move, *stickCentre + Normalized(Vec2(direction.x, -direction.z)) * kPushPixels);
}

std::optional<Vec2> Hands::FreeSpot() const {
    // One map answers for all the spots: nothing moves while the finger is still in the air.
    const ScreenMap map;
    for (const Vec2& share : {Vec2(0.5f, 0.72f), Vec2(0.7f, 0.55f), Vec2(0.6f, 0.3f)}) {
        Vec2 pixel = share * Vec2(Screen::Size());
        if (!map.AreaAt(Screen::Flip(pixel))) return pixel;
    }
    return std::nullopt;
}

void Hands::LetGo() {
    // The spot is forgotten as the finger lifts, so a second call does nothing.
    if (stickCentre) driver.Touch(TouchPhase::Up, *std::exchange(stickCentre, std::nullopt));
}

void Hands::Rest() {
    driver.Wait(kReactionSeconds);
}

void Hands::PutAway(double seconds) {
    LetGo();
    driver.Away(seconds);
}

}  // namespace zarv
