#pragma once

#include "engine/render/renderer.h"

namespace zarv {

/// The water that the scene is seen through. It has no shape: its material's properties tint the light, and it sets
/// motes adrift around the view. A property that is not set leaves the atmosphere's own value.
class WaterRenderer : public Renderer {
public:
    static constexpr std::string_view kDeepColor = "_BaseColor";
    static constexpr std::string_view kShallowColor = "_ShallowColor";
    static constexpr std::string_view kHorizonColor = "_HorizonColor";
    static constexpr std::string_view kCausticsTexture = "_CausticsTex";
    static constexpr std::string_view kCausticsBrightness = "_CausticsBrightness";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Submit(RenderQueue& queue) override;

private:
    /// The fog that the scene starts with, where it differs from the default.
    std::optional<Color> fogColor;
    std::optional<float> fogStart;
    std::optional<float> fogEnd;
};

}  // namespace zarv
