#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/fetcher.h"

namespace zarv {

/// Opens the breakable chest when nothing more pressing is left: cracks its bottles with the claws, hands in what they
/// held, sends for the key and claims the chest. Carrying the key is the puzzler's.
class ChestOpener : public Errand {
public:
    using Errand::Errand;

    Deed Pursue() override;

private:
    Fetcher fetcher;
};

}  // namespace zarv
