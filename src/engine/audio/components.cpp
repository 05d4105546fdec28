/*
 * Registers the audio source component, and the clips' folder with a callback that loads the clip
 * at an address.
 */
#include "engine/audio/components.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioSource>();
    registry.AddContentFolder(std::string(AudioClip::kFolder),
                              [](const std::string& address) { Asset<AudioClip>::Load(address); });
}

}  // namespace zarv
