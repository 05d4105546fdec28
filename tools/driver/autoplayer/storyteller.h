#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

class InteractableBase;

/// Finishes the Deep Sea's story sites once their side quests or keys are in: the seismograph, Chutulu and Rizid.
/// Their news and pop-ups are dismissed like any other; the quests themselves are the quester's.
class Storyteller : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    /// Swims up to the site and presses its button; a site shows the button only on an arrival.
    Deed Visit(const InteractableBase& site, std::string_view button);
};

}  // namespace zarv
