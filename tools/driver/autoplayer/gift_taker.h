#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Takes the shop's free gift, as a player does who takes whatever the game gives: it looks into the shop once it
/// opens, and again whenever the shop's button shows its badge, and collects the gift while its card offers it.
class GiftTaker : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// The shop's badge waits for a first look into the shop.
    bool hasLooked = false;
    /// How many times the open shop has been scrolled toward the gift's card on this visit.
    int scrolls = 0;
    /// And how many gifts it pressed for.
    int presses = 0;
    /// After a visit it lets the shop be for a while, badge or not.
    double restUntil = 0;
};

}  // namespace zarv
