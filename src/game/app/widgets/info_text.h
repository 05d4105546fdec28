#pragma once

#include "engine/core/static.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/app/widgets/message_turns.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The toast: one short message at a time, which pops in and fades.
class InfoText : public RBehaviour {
public:
    /// Replaces the toast on screen, and cuts a long text short. A shaking toast is a yellow warning. While another
    /// message holds the screen it waits its turn; the same words again, while they still show or wait, are one toast.
    static void ShowInfo(const std::string& text, bool shake);

    void Describe(Fields& fields) override { fields("showText", showText)("infoTransform", infoTransform); }
    void OnCreate() override;

private:
    void Show(const std::string& text, bool shake);
    void ShowNextWaiting(bool toastEnded = false);
    Sequence Straighten(bool shakeFirst);

    static inline Static<Ref<InfoText>> instance;

    Ref<Text> showText;
    Ref<Transform> infoTransform;
    Tween sequence;
    WaitingToasts waiting;
};

}  // namespace zarv
