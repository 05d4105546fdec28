#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "game/framework/singleton.h"
#include "game/vocabulary/sfx_type.h"
#include "game/vocabulary/zone_types.h"

namespace zarv {

struct SFXElement {
    SFXType sfxType{};
    /// Alternatives, one of which is picked at random. For `music` there is one for each sea, in their order.
    std::vector<Asset<AudioClip>> clips;
    float volume = 1;

    void Describe(Fields& fields) { fields("sfxType", sfxType)("clips", clips)("volume", volume); }
};

struct SFXDataSO {
    SFXElement audio;

    void Describe(Fields& fields) { fields("audio", audio); }
};

/// Plays the sounds of its table. It knows nothing of the player's settings; `Feedback` does.
class AudioSourceManager : public Singleton<AudioSourceManager> {
public:
    void Describe(Fields& fields) override;
    /// Of two entries for one type, the later holds.
    void Initialize();

    void PlaySFX(SFXType type);
    static void PlayFromSFXData(const SFXElement* element, AudioSource* source);

    void PlayAmbience();
    void StopAmbience();

    /// The current sea's music, or the tune of the area at that place, which fades in unless the music is playing
    /// already. It ends a zone's music.
    void PlayMainMusic(std::optional<Vec3> place = std::nullopt);
    /// While the sea's music plays, changes it over to the tune of the area that the creature is in, or back.
    void FollowAreaMusic(Vec3 place);
    void PlaySecondaryMusic(ZoneTypes zone);
    void StopMusic() { mainMusicSource->Stop(); }
    void StopSecondaryMusic() { secondaryMusicSource->Stop(); }
    void OnSubmarineRun();

    /// A new fade of a source replaces the one under way.
    static Tween FadeIn(AudioSource& source, float targetVolume, float seconds);
    /// Stops the source at the end, and gives it its volume back.
    static Tween FadeOut(AudioSource& source, float seconds);

private:
    /// Null when the table has no clip of that type.
    const SFXElement* Lookup(SFXType type) const;
    /// The area's tune where there is one, else the current sea's; null when the sea has none.
    const Asset<AudioClip>* MusicAt(const SFXElement& music, std::optional<Vec3> place) const;

    Ref<AudioSource> gamePlaySource;
    Ref<AudioSource> mainMusicSource;
    Ref<AudioSource> ambienceSource;
    Ref<AudioSource> secondaryMusicSource;
    std::vector<Asset<SFXDataSO>> soundList;
    std::map<SFXType, SFXElement> soundDictionary;
};

}  // namespace zarv
