/*
 * Turns SDL's mouse, finger and key events into calls on `Input`. Mouse points are first reduced
 * to a share of the window, while SDL gives finger positions as such a share already; both are
 * then scaled by the current `Screen::Size()`. The mouse holds finger 0 and real fingers start at
 * 1, so the two never share a number.
 */
#include "platform/hosts/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace zarv {
namespace {

constexpr int kMouseFinger = 0;
/// Real fingers are numbered from 1 within this, however large the system's own numbers grow.
constexpr std::uint64_t kFingerNumbers = 1 << 30;

std::optional<Key> KeyFor(SDL_Keycode code) {
    // Relies on `Key::A` to `Key::Z` being contiguous and in order: `SDLK_c` is two past `SDLK_a`,
    // so it gives `Key::A` plus 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_F1: return Key::F1;
        default: return std::nullopt;
    }
}

void ReportMouse(Uint32 device, TouchPhase phase, Vec2 share) {
    // SDL repeats each touch as a mouse event.
    if (device != SDL_TOUCH_MOUSEID) Input::ReportTouch(kMouseFinger, phase, share * Vec2(Screen::Size()));
}

void ReportFinger(const SDL_TouchFingerEvent& touch, TouchPhase phase) {
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    // The unsigned cast keeps a negative id in range: -1 leaves the remainder 2^30 - 1 and becomes
    // finger 2^30, which fits an int.
    const int finger = 1 + static_cast<int>(static_cast<std::uint64_t>(touch.fingerId) % kFingerNumbers);
    Input::ReportTouch(finger, phase, Vec2(touch.x, touch.y) * Vec2(Screen::Size()));
}

}  // namespace

void ReportInputEvent(const SDL_Event& event, glm::ivec2 windowSize) {
    const auto share = [&](int x, int y) { return Vec2(x, y) / Vec2(windowSize); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            ReportMouse(event.button.which, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Down : TouchPhase::Up,
                        share(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A hovering mouse touches nothing, so motion counts only while the left button is
            // held.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            ReportMouse(event.motion.which, TouchPhase::Move, share(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN: ReportFinger(event.tfinger, TouchPhase::Down); break;
        case SDL_FINGERMOTION: ReportFinger(event.tfinger, TouchPhase::Move); break;
        case SDL_FINGERUP: ReportFinger(event.tfinger, TouchPhase::Up); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send more key-down events marked as repeats, which are dropped
            // here.
            if (const std::optional<Key> key = KeyFor(event.key.keysym.sym); key && !event.key.repeat) {
                Input::ReportKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

}  // namespace zarv
