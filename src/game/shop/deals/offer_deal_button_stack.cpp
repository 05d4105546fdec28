/*
 * Looks over its child objects four times a second and keeps one deal button active among them.
 * TakeTurns is the endless loop: it lists the buttons afresh, compares them with the last look and
 * the time shown, and hands its choice to Bring, which switches the objects, moves the badge and
 * plays the pop.
 */
#include "game/shop/deals/offer_deal_button_stack.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/touch_router.h"
#include "game/shop/deals/offer_deal_panels.h"

namespace zarv {
namespace {

constexpr double kLookSeconds = 0.25;
constexpr float kShownScale = 0.9f;
constexpr float kPopFromScale = 0.6f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

void OfferDealButtonStack::Describe(Fields& fields) {
    fields("badge", badge)("count", count)("turnSeconds", turnSeconds);
}

std::vector<Ref<OfferDealButton>> OfferDealButtonStack::Buttons() const {
    std::vector<Ref<OfferDealButton>> buttons;
    for (Transform* child : GetTransform().Children()) {
        if (auto* button = child->GetObject().Find<OfferDealButton>()) buttons.emplace_back(button);
    }
    return buttons;
}

// With turnSeconds at 4, a turn ends after sixteen waits of 0.25. Holding the front button does
// not stop the count, so an overdue turn passes at the first look after release.
Task<> OfferDealButtonStack::TakeTurns() {
    double shownFor = 0;
    while (true) {
        const std::vector<Ref<OfferDealButton>> buttons = Buttons();
        const auto isNew = [this](const Ref<OfferDealButton>& button) { return std::ranges::count(seen, button) == 0; };
        const auto newest = std::ranges::find_if(buttons, isNew);
        const bool frontLeft = !front || std::ranges::count(buttons, front) == 0;
        const bool held = front && TouchRouter::IsHeld(front->GetTransform());
        if (newest != buttons.end()) {
            Bring(*newest, buttons);
            shownFor = 0;
        } else if (!buttons.empty() && (frontLeft || (shownFor >= turnSeconds && !held && buttons.size() > 1))) {
            const auto at = std::ranges::find(buttons, front);
            // After the last button comes the first again; a front that has left is not found, and
            // the first follows it too.
            Bring(at == buttons.end() || at + 1 == buttons.end() ? buttons.front() : *(at + 1), buttons);
            shownFor = 0;
        } else if (buttons.empty()) {
            front = nullptr;
        }
        // Buttons that arrive together are all marked seen here, so just the first of them jumps
        // the queue.
        seen = buttons;
        if (badge) badge->SetActive(buttons.size() > 1);
        if (count) count->SetText(std::to_string(buttons.size()));
        co_await Delay(kLookSeconds, Clock::Unscaled);
        shownFor += kLookSeconds;
    }
}

void OfferDealButtonStack::Bring(Ref<OfferDealButton> button, const std::vector<Ref<OfferDealButton>>& buttons) {
    for (const Ref<OfferDealButton>& each : buttons) each->GetObject().SetActive(each == button);
    // Choosing the front button again must not replay the pop.
    if (button == front) return;
    front = button;
    // The badge rides on the button shown, as a badge does.
    if (badge) badge->GetTransform().SetParent(&button->GetTransform(), KeepPose::Local);
    pop.Kill();
    Transform& shown = button->GetTransform();
    shown.SetLocalScale(Vec3(kPopFromScale));
    pop = tween::Scale(shown, kShownScale, kPopSeconds).Ease(Ease::OutBack).Unscaled();
}

}  // namespace zarv
