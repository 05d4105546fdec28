#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace zarv {

inline constexpr int kSampleRate = 44100;

/// Left and right samples, from -1 to 1.
using Waveform = std::vector<Vec2>;

/// The same recipe always gives the same samples. It touches no shared state, so any thread may call it.
Waveform Synthesize(const AudioClip& clip);

/// The waveform played `pitch` times as fast.
Waveform Repitch(const Waveform& waveform, float pitch);

}  // namespace zarv
