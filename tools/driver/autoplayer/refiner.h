#pragma once

#include "driver/autoplayer/errand.h"
#include "driver/autoplayer/hunter.h"
#include "game/buildings/converter/converter.h"

namespace zarv {

/// Keeps the converters of the Works busy: it hunts their grounds for reagent while one waits with less than half a
/// load, carries the reagent in, starts the batch and collects the product once it is done.
class Refiner : public Errand {
public:
    Refiner(Hands& hands, Hunter& hunter) : Errand(hands), hunter(hunter) {}

    Deed UsePanel() override;
    Deed Pursue() override;

private:
    Deed Serve(const ConverterController& converter);
    Deed Visit(const ConverterController& converter, std::string_view gauge, std::string_view deed);
    /// The richest of its grounds whose prey the creature can eat.
    const SpawnerSystem* Ground(const ConverterController& converter) const;

    Hunter& hunter;
};

}  // namespace zarv
