#pragma once

#include "engine/core/numbers.h"

namespace zarv {

/// What a configured price comes to under a cost multiplier: a whole number, halves going to the even neighbour.
inline double MultipliedPrice(double price, double multiplier) {
    return RoundHalfEven(price * multiplier);
}

}  // namespace zarv
