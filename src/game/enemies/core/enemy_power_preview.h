#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/text.h"
#include "game/enemies/core/enemy_kinds.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

struct PowerPreviewData {
    /// The row is for catches that take longer than this.
    float catchTime = 0;
    std::string displayText;
    Color textColor{1, 1, 1, 1};

    void Describe(Fields& fields) {
        fields("catchTime", catchTime)("displayText", displayText)("textColor", textColor);
    }
};

struct EnemyPowerPreviewData {
    /// By rising `catchTime`. The last is kept for enemies that fight or run.
    std::vector<PowerPreviewData> powerPreviewDataList;

    /// Null only when there are no rows.
    const PowerPreviewData* RowFor(float catchSeconds, EnemyReactionType reaction) const;
    void Describe(Fields& fields) { fields("powerPreviewDataList", powerPreviewDataList); }
};

/// The label that rates how hard a catch will be.
class EnemyPowerPreview : public RBehaviour {
public:
    void Describe(Fields& fields) override {
        fields("enemyPowerPreviewData", enemyPowerPreviewData)("powerText", powerText);
    }

    void Initialise(bool isActive, float duration, EnemyReactionType reaction);
    void Active();
    void Inactive(bool instant);

private:
    Asset<EnemyPowerPreviewData> enemyPowerPreviewData;
    Ref<Text> powerText;
    bool isActiveSystem = false;
    float calculateDuration = 0;
    EnemyReactionType enemyReactionType{};
};

}  // namespace zarv
