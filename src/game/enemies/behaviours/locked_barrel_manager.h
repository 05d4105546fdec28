#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/player/interaction/have_notification.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// A barrel beside a converter that a rewarded video opens: out comes one enemy of `type`, and eating it pays
/// `rewardCurrencyAmount` of `rewardCurrency`. It is offered while the converter is idle and withdrawn while it
/// converts. With the remote switch off it stays as the scene made it, opens no label and asks for no video.
class LockedBarrelManager : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OpenNotification() override;
    void CloseNotification() override;

    /// The enemy out of the barrel, while it lives.
    IEnemy* BarrelEnemy() const { return barrelEnemy.Get(); }

private:
    void Init();
    void CreateFakeQuest();
    void OpenADS();
    void SpawnEnemy();
    /// The loaded area may get its member a little later; the reward waits for it.
    Task<> MarkFirstMember(CancellationToken token);
    void OnConverterStateChanged(ConverterType changed, ConverterState state);
    void EnemyDead(EnemyType died, bool isFlying);
    void BarrelVisible(bool visible);
    void ActivatedButton();
    void DeactivatedButton();

    Ref<SpawnerSystem> spawnerStatic;
    ConverterType converterType{};
    Ref<Object> barrelWorldUI;
    Ref<Image> currencyImage;
    Ref<Image> backgroundImage;
    Ref<Text> currencyAmount;
    CurrencyType rewardCurrency = CurrencyType::c_fishbone;
    int rewardCurrencyAmount = 0;
    Ref<Object> barrelModel;
    Ref<Collider> barrelCollider;
    Ref<Button> adsButton;
    EnemyType type{};

    bool isOn = false;
    Ref<IEnemy> barrelEnemy;
    std::shared_ptr<QuestDetails> fakeQuest;
    Ref<SpawnerActivity> spawnerActivity;
    CancellationSource marking;
};

}  // namespace zarv
