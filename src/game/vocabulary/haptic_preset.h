#pragma once

// The presets belong to the platform, which lies below the vocabulary and plays them.
#include "platform/haptics/haptic_preset.h"
