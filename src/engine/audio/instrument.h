#pragma once

#include "engine/audio/synthesizer.h"

namespace zarv {

class RandomStream;

/// The samples of one note of a voice, held for `heldSeconds` and then released. It starts and ends in silence.
std::vector<float> PlayNote(const SoundVoice& voice, float hertz, float heldSeconds, RandomStream& random);

}  // namespace zarv
