#pragma once

#include "engine/ui/widget.h"

namespace zarv {

/// Cuts the object's descendants to its rectangle, for the eye and for the finger.
class Mask final : public Widget {};

}  // namespace zarv
