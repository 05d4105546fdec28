#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/graphics/player_visual_configs.h"
#include "game/player/tentacles/tentacle_controller.h"

namespace zarv {

/// What a body part wears at one market level.
struct TentacleLevelGraphic {
    int level = 0;
    VisualsType color{};
    std::vector<Ref<Object>> tentacleLevelObj;

    void Describe(Fields& fields) { fields("level", level)("color", color)("tentacleLevelObj", tentacleLevelObj); }
};

/// A part that appears once its tentacle is of that type.
struct TentacleSpecialGraphic {
    TentacleType tentacleType{};
    Ref<TentacleController> tentacleController;
    Ref<MeshRenderer> tentacleTypeObj;
    Material tentacleTypeMaterial;

    void Describe(Fields& fields) {
        fields("tentacleType", tentacleType)("tentacleController", tentacleController);
        fields("tentacleTypeObj", tentacleTypeObj)("tentacleTypeMaterial", tentacleTypeMaterial);
    }
};

/// The renderers and the ornaments of the body or of one tentacle.
class TentacleGraphics : public Component {
public:
    void Describe(Fields& fields) override {
        fields("tentacleRenderers", tentacleRenderers)("LevelGraphics", levelGraphics);
        fields("tentacleSpecialGraphics", tentacleSpecialGraphics);
    }

    std::vector<Ref<Renderer>> tentacleRenderers;
    std::vector<TentacleLevelGraphic> levelGraphics;
    std::vector<TentacleSpecialGraphic> tentacleSpecialGraphics;
};

}  // namespace zarv
