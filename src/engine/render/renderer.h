#pragma once

#include "engine/render/material.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace zarv {

class RenderQueue;

/// A component that shows something. While it is enabled it is asked to `Submit` for each frame that is drawn, which
/// may be none: so all meshing and rasterising belongs in `Submit`, and nothing that the game depends on does.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Drawable : public Component {
public:
    virtual void Submit(RenderQueue& queue) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Asks every enabled drawable on one of the layers in the mask.
    static void SubmitAll(RenderQueue& queue, LayerMask layers);

private:
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

    std::size_t slot = kNotListed;
};

/// A drawable with a material of its own. In content, "color" is short for the material's.
class Renderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    Material& GetMaterial() { return material; }
    const Material& GetMaterial() const { return material; }
    void SetMaterial(const Material& value) { material = value; }

    Color GetColor() const { return material.color; }
    void SetColor(Color value) { material.color = value; }

private:
    Material material;
};

}  // namespace zarv
