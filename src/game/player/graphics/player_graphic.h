#pragma once

#include "game/player/graphics/tentacle_graphics.h"

namespace zarv {

/// Dresses the creature for its market level, and flashes it when it is hit.
class PlayerGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// The level is held to those that the first body part has.
    void ChangeSkinToLevel(int level);
    /// A scheme without settings changes nothing.
    void ChangeTo(VisualsType type);
    void OnDamage();

private:
    void ShowOrnaments(int level);
    std::vector<Renderer*> SkinRenderers() const;

    Asset<PlayerVisualConfigs> visualConfigs;
    std::vector<Ref<Renderer>> eyeRenderers;
    std::vector<Ref<TentacleGraphics>> bodyRenderers;
};

}  // namespace zarv
