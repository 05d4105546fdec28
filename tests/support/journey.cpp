/*
 * Finds things on the queried screen by name or text and acts on them through the driver's taps
 * and waits. Lookups run from the last item to the first, so that of several matches the foremost
 * is taken. Each one queries the screen afresh, as items may move or vanish between frames.
 */
#include "support/journey.h"

#include <sstream>

namespace zarv {
namespace {

constexpr double kPatienceSeconds = 5;

// The slash makes names match whole: "Close" fits a path ending in "/Close" but not one ending in
// "/PanelClose".
bool Matches(const ScreenItem& item, std::string_view nameOrText) {
    return item.text == nameOrText || item.path.ends_with(fmt::format("/{}", nameOrText));
}

std::optional<ScreenItem> PressableButton(std::string_view nameOrText) {
    const std::vector<ScreenItem> items = QueryScreen();
    for (auto button = items.rbegin(); button != items.rend(); ++button) {
        // A button's caption is often an item of its own, so a text found anywhere beneath the
        // button counts as the button's.
        const auto isItsLabel = [&](const ScreenItem& item) {
            return item.text == nameOrText && item.object->GetTransform().IsUnder(button->object->GetTransform());
        };
        if (button->pressable && (Matches(*button, nameOrText) || std::ranges::any_of(items, isItsLabel)))
            return *button;
    }
    return std::nullopt;
}

}  // namespace

void Journey::Start() {
    game.emplace(options);
    game->Ready();
}

std::optional<ScreenItem> Journey::OnScreen(std::string_view nameOrText) {
    const std::vector<ScreenItem> items = QueryScreen();
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const ScreenItem& item) { return Matches(item, nameOrText); });
    return found == items.rend() ? std::nullopt : std::optional(*found);
}

void Journey::CloseDealPanels() {
    // The queue shows the next panel a moment after the last one closes.
    for (int wait = 0; wait < 6; ++wait) {
        // All six rounds are run even when no panel is seen, since one may still be on its way.
        game->Wait(1);
        if (OnScreen("DealPanel/Body/Panel/Close")) Press("DealPanel/Body/Panel/Close");
    }
}

void Journey::Press(std::string_view nameOrText) {
    // A button that is still sliding in would slip out from under the finger.
    std::optional<Vec2> lastPlace;
    // This condition also acts: it may tap a deal's panel away, and looks for the button again
    // afterwards.
    const auto isAtRest = [&] {
        // A timed deal's panel that the game put up meanwhile is closed first, as a player who came for the button
        // does.
        if (!PressableButton(nameOrText))
            if (const std::optional<ScreenItem> deal = PressableButton("DealPanel/Body/Panel/Close"))
                game->Tap(deal->pixels.Center());
        const std::optional<ScreenItem> button = PressableButton(nameOrText);
        // Keeps the new place and compares it with the last one. A button that was missing clears
        // the place, so it must be seen twice again, less than a pixel apart.
        const std::optional<Vec2> before =
            std::exchange(lastPlace, button ? std::optional(button->pixels.Center()) : std::nullopt);
        return before && lastPlace && glm::distance(*before, *lastPlace) < 1;
    };
    if (!game->RunUntil(isAtRest, kPatienceSeconds))
        throw Error(fmt::format("no button \"{}\" can be pressed", nameOrText));
    // The place is set here, as isAtRest holds only with one.
    game->Tap(*lastPlace);
}

std::vector<std::string> Journey::Analytics(std::string_view event) const {
    // The closing quote keeps "OnAd" from matching "OnAdFailedEvent". The key has no spaces, just
    // as the lines are written.
    const std::string key = fmt::format(R"("event":"{}")", event);
    std::vector<std::string> lines;
    std::istringstream file(dataFolder.Read("analytics.jsonl"));
    for (std::string line; std::getline(file, line);) {
        if (line.find(key) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

}  // namespace zarv
