#pragma once

#include "driver/autoplayer/errand.h"

namespace zarv {

/// Sits through the adverts: it closes an interstitial as soon as it lets itself be closed, and watches a rewarded
/// video to its end before closing it, so that its prize is paid.
class Viewer : public Errand {
public:
    using Errand::Errand;

    Deed UsePanel() override;
};

}  // namespace zarv
