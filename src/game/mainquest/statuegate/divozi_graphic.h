#pragma once

#include "engine/animation/animator.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/mainquest/statuegate/divozi_local_data.h"

namespace zarv {

/// A key that hovers over its socket once it has been won.
class DivoziStatueGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("type", type)("statueParticle", statueParticle)("anim", anim); }

    void SetHeld(bool isHeld);

    CurrencyType type{};

private:
    Ref<Object> statueParticle;
    Ref<ManualButtonMovement> anim;
};

/// The keeper, and the keys that stand before his gate.
class DivoziGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The data must outlive this.
    void Initialise(const DivoziLocalData& data) { _localData = &data; }
    /// Throws when content has no statue for one of the keys.
    void UpdateStatues();
    /// Hides what invites the player to the site.
    void CloseAll();

private:
    void Cheer() { animator->SetTrigger("QuestSuccess"); }

    std::vector<Ref<Object>> closeObjectsListWhenCompleted;
    std::vector<Ref<DivoziStatueGraphic>> statueGraphics;
    Ref<Animator> animator;
    const DivoziLocalData* _localData = nullptr;
};

}  // namespace zarv
