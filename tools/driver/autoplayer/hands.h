#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "engine/ui/screen_query.h"

namespace zarv {

class JoystickSystem;

/// The one finger of a player, and the eyes that find buttons for it. Everything here takes game time.
class Hands {
public:
    /// Hands that only look for buttons can take in the paths of the buttons alone.
    explicit Hands(Driver& driver, ScreenPaths paths = ScreenPaths::All) : driver(driver), paths(paths) {}

    /// Takes in the screen as it is now, but for what the texts say; the questions below are about the last look.
    void Look();
    /// Changes with every look, so that what was worked out from the screen can be kept until the next.
    int Looks() const { return looks; }
    /// All that the last look took in, from back to front, with empty texts, and empty paths but for the buttons'
    /// unless the hands take in all paths.
    const std::vector<ScreenItem>& Seen() const { return items; }
    /// The foremost button that can be pressed and whose path ends with these names. Names may be left out in between:
    /// "Upgrades/HP/Buy" finds ".../Upgrades/Panel/Content/HP/Buy".
    const ScreenItem* Button(std::string_view names) const;
    /// Taps that button if there is one, and waits a moment as a person does.
    bool Press(std::string_view names);
    /// Taps that very button of the last look, where buttons share a path, as the tiles of a shop's row do.
    void Tap(const ScreenItem& button);
    /// Drags the open list a stretch toward its row of that name. False when no list has one.
    bool ScrollToward(std::string_view rowName);

    /// Holds the joystick toward the next corner of the way there, for a moment. Within `closeEnough` it lets go
    /// instead, and returns true.
    bool SwimToward(Vec3 place, float closeEnough);
    void LetGo();
    /// Does nothing for a moment.
    void Rest();
    /// Leaves the game for that long.
    void PutAway(double seconds);

private:
    /// A push square against the very end of a wall slides nowhere, so it tries now one side of it, now the other.
    Vec3 VeerIfSnagged(Vec3 direction, Vec3 here);
    void Push(Vec3 direction);
    std::optional<Vec2> FreeSpot() const;

    Driver& driver;
    ScreenPaths paths;
    std::vector<ScreenItem> items;
    /// The pressable items among them, foremost first, each by the last name in its path: most are passed over on
    /// that alone.
    std::vector<std::pair<std::string_view, const ScreenItem*>> buttons;
    /// Where the finger came down, while it is on the joystick.
    std::optional<Vec2> stickCentre;
    Ref<JoystickSystem> joystick;
    Vec3 lastPlace{0};
    bool veersLeft = false;
    int looks = 0;
};

}  // namespace zarv
