#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/progression/indicators/arrow_geometry.h"
#include "game/progression/indicators/indicator_item.h"

namespace zarv {

/// What the player sees of one shown item.
class IndicatorGraphic : public RBehaviour {
public:
    static constexpr int kOrder = arrows::kOrder;

    void OnLateUpdate() override;

    void ShowIndicatorItem(IndicatorItem& item, const IndicatorDisplayData& data);
    void HideIndicatorItem() { indicatorItem = nullptr; }

protected:
    virtual void OnShowIndicator(const IndicatorDisplayData& data) = 0;
    virtual void UpdateIndicator(const IndicatorItem& item) = 0;

private:
    Ref<IndicatorItem> indicatorItem;
};

/// An arrow with a distance, on the ring around the creature.
class CircularIndicatorGraphic : public IndicatorGraphic {
public:
    void Describe(Fields& fields) override;

protected:
    CircularIndicatorGraphic() = default;

    void OnShowIndicator(const IndicatorDisplayData& data) override;
    void UpdateIndicator(const IndicatorItem& item) override;

private:
    /// The ring's centre.
    Ref<Transform> rotationTransform;
    /// Holds the arrow and the text.
    Ref<Transform> containerTransform;
    Ref<SpriteRenderer> triangeIcon;
    Ref<Text> distanceText;
};

/// The same, on a ring that widens with the creature's reach.
class CircularIndicatorAutoResizableGraphic : public CircularIndicatorGraphic {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Moved out onto the ring.
    Ref<Transform> distanceTransform;
};

/// An arrow that also shows what it leads to.
class IconIndicatorGraphic : public CircularIndicatorAutoResizableGraphic {
public:
    void Describe(Fields& fields) override;

private:
    void OnShowIndicator(const IndicatorDisplayData& data) override;

    Ref<SpriteRenderer> icon;
};

class QuestIndicatorGraphic : public IconIndicatorGraphic {};
class BaseIndicatorGraphic : public IconIndicatorGraphic {};
class PuzzleIndicatorGraphic : public IconIndicatorGraphic {};

}  // namespace zarv
