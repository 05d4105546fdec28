#pragma once

#include <memory>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A store's review prompt.
class IRateUs {
public:
    virtual ~IRateUs() = default;

    virtual void Init() = 0;
    virtual void RequestReview() = 0;
};

/// The prompt of a store that has none.
class RStoreRateUs final : public IRateUs {
public:
    void Init() override {}
    void RequestReview() override {}
};

class RRateUs : public RBehaviour {
public:
    static inline Static<std::unique_ptr<IRateUs>> rateUs;

    void OnStart() override;

    /// Asks once for each installation, however often it is called.
    static void RequestReview();
};

}  // namespace zarv
