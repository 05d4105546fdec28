#pragma once

#include "platform/publisher/publisher_core.h"

namespace zarv {

/// The publisher's revenue adapter: what the ads and the purchases earn goes to `LtvManager`.
class VantorQuillmorManager final : public RevenueAdapter {
public:
    void LogLtv(double revenue) override;
    void LogIapLtv(double revenue) override;
};

/// The start-up hook that registers the revenue adapter with the publisher's core, once a run.
struct VantorAdsLoad {
    static void FirstSceneLoading();
};

}  // namespace zarv
