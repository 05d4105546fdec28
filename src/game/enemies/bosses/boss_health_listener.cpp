#include "game/enemies/bosses/boss_health_listener.h"

#include "engine/ui/ui_view.h"
#include "game/app/events/player_events.h"
#include "game/app/zones/zone_changers.h"
#include "game/app/zones/zone_manager.h"
#include "game/enemies/core/enemy_local_data.h"
#include "game/enemies/core/enemy_ui.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

void BossHealthListener::Describe(Fields& fields) {
    fields("bossType", bossType)("bossUIIconData", bossUIIconData)("healthText", healthText);
    fields("bossNameText", bossNameText)("healthImage", healthImage)("bossIconImage", bossIconImage);
    fields("visibleZoneType", visibleZoneType);
}

void BossHealthListener::OnCreate() {
    EnemyHealthListener::OnCreate();
    ZoneBus::OnZoneChange.Add(this, &BossHealthListener::OnZoneChange);
    EventManager::Player::OnPlayerDead.Add(this, &BossHealthListener::PutAway);
}

void BossHealthListener::OnStart() {
    const auto& rows = bossUIIconData->bossUIIconDataList;
    const auto row = std::ranges::find(rows, bossType, &BossIconData::bossType);
    if (row == rows.end()) return;
    bossIconImage->SetSprite(row->icon);
    bossNameText->SetText(row->name);
}

/// A boss that comes back from its pool is whole again, which its catch bar does not announce.
void BossHealthListener::OnEnable() {
    if (IEnemy* boss = FindInParents<IEnemy>()) {
        OnEnemyHealthChanged(boss->GetLocalData().ui->GetRemainingCatchingFishDurationAsPercent() / 100);
    }
}

void BossHealthListener::OnEnemyHealthChanged(float healthPercent) {
    if (healthPercent == healthImage->FillAmount()) return;
    healthImage->SetFillAmount(healthPercent);
    healthText->SetText("%" + ToCurrencyFormat(healthPercent * 100, 1, 0));
}

void BossHealthListener::OnZoneChange(ZoneTypes zone) {
    // The volume round the boss tells its zone from another boss's; a boss that stands in none has no bar.
    const auto* own = FindInParents<TriggerColliderZoneChanger>();
    const bool here = zone == visibleZoneType && own && own->HoldsPlayer();
    here ? Require<UiView>().Show() : PutAway();
}

void BossHealthListener::PutAway() {
    Require<UiView>().HideInstantly();
    GetObject().SetActive(false);
}

}  // namespace zarv
