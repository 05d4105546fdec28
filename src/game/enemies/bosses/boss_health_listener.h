#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/core/enemy_listeners.h"
#include "game/vocabulary/zone_types.h"

namespace zarv {

struct BossIconData {
    EnemyType bossType{};
    Sprite icon;
    std::string name;

    void Describe(Fields& fields) { fields("bossType", bossType)("icon", icon)("name", name); }
};

struct BossUIIconData {
    std::vector<BossIconData> bossUIIconDataList;

    void Describe(Fields& fields) { fields("bossUIIconDataList", bossUIIconDataList); }
};

/// A boss's health bar on the screen, shown while the player is in this boss's own zone: the zone volume that holds
/// the boss, not any zone of the kind. Its object needs a `UiView`.
class BossHealthListener : public EnemyHealthListener {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void OnEnemyHealthChanged(float healthPercent) override;
    void OnZoneChange(ZoneTypes zone);
    void PutAway();

    EnemyType bossType{};
    Asset<BossUIIconData> bossUIIconData;
    Ref<Text> healthText;
    Ref<Text> bossNameText;
    Ref<Image> healthImage;
    Ref<Image> bossIconImage;
    ZoneTypes visibleZoneType = ZoneTypes::Boss;
};

}  // namespace zarv
