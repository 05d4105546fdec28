#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/framework/transform_object.h"
#include "game/progression/indicators/arrow_geometry.h"
#include "game/progression/indicators/pulse.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

struct QuestIndicatorConfig {
    QuestIndicatorType indicatorType{};
    Color indicatorColor;

    void Describe(Fields& fields) { fields("indicatorType", indicatorType)("indicatorColor", indicatorColor); }
};

struct QuestIndicatorCollection {
    std::vector<QuestIndicatorConfig> configs;

    void Describe(Fields& fields) { fields("configs", configs); }
};

/// One arrow of the `QuestIndicatorController`'s pool. It is green and pulses while its quest can be handed in.
class QuestIndicator : public TransformObject {
public:
    static constexpr int kOrder = arrows::kOrder;

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

    void Init(Asset<QuestIndicatorCollection> colors);

    /// Points at the quest's object or base, or failing those at `fallback`.
    void SetQuest(std::shared_ptr<QuestDetails> details, Ref<Transform> fallback = {});
    void SetQuestByTransform(Transform& place);
    void Release();

    /// Null while it is released or points at a plain place.
    const std::shared_ptr<QuestDetails>& Quest() const { return quest; }
    Transform* Target() const { return target.Get(); }

private:
    void Show();
    void SetGraphics();
    Color QuestColor() const;

    Ref<Pulse> scaleTween;
    Color defaultColor;
    float multiplier = arrows::kMetresPerUnit;
    /// Stands on the ring, and holds all that shows.
    Ref<Object> body;
    Ref<SpriteRenderer> medal;
    Ref<SpriteRenderer> arrow;
    Ref<Text> distanceText;
    float minDistance = arrows::kMinDistance;
    float maxDistance = arrows::kMaxDistance;
    float openDistance = arrows::kOpenDistance;

    std::shared_ptr<QuestDetails> quest;
    Ref<Transform> target;
    Asset<QuestIndicatorCollection> indicatorCollection;
};

}  // namespace zarv
