#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "game/vocabulary/energy_transferor_type.h"
#include "game/vocabulary/runtime_event_type.h"

namespace zarv {

/// The stomach as the analytics trackers see it.
struct StomachReading {
    /// The capacity manager keeps it current.
    static inline Static<int> maxCapacity;
};

/// The energy cargo as the analytics trackers see it.
class IEnergyCargo {
public:
    struct TransferorInfo {
        EnergyCargoCapacityTransferorType transferorType{};
        int transferAmount = 0;
    };

    Event<> OnAmountChanged;

    virtual int CurrentEnergyAmount() const = 0;
    virtual TransferorInfo LastTransferorInfo() const = 0;

protected:
    virtual ~IEnergyCargo() = default;
};

/// The live event as the analytics trackers see it.
class ILiveEventStatus {
public:
    virtual bool IsEventStarted() const = 0;
    virtual RuntimeEventType CurrentEventType() const = 0;
    virtual int GetMilestoneCurrentIndex() const = 0;

protected:
    virtual ~ILiveEventStatus() = default;
};

}  // namespace zarv
