#pragma once

#include "engine/animation/animator.h"
#include "game/app/widgets/manual_button_movement.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/mainquest/rizid/rizid_local_data.h"

namespace zarv {

/// A key statue on its slot before Rizid, with the chain that it breaks.
class RizidStatueGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetHeld(bool isHeld);

    CurrencyType type{};

private:
    Ref<Object> statueParticle;
    Ref<Object> chainGraphic;
    Ref<ManualButtonMovement> anim;
};

/// Rizid in chains, and the slots of his keys.
class RizidGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The data must outlive this.
    void Initialise(const RizidLocalData& data) { _localData = &data; }
    /// Throws when content has no statue for one of the keys.
    void UpdateStatues();
    /// Hides what invites the player to the site.
    void CloseAll();

private:
    void Cheer();

    std::vector<Ref<Object>> closeObjectsListWhenCompleted;
    std::vector<Ref<RizidStatueGraphic>> statueGraphics;
    Ref<Animator> animator;
    const RizidLocalData* _localData = nullptr;
};

/// Plays Rizid's joy on demand; the site cheers through its graphic instead.
class RizidAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }

    void SetQuestComplete() { animator->SetTrigger("QuestSuccess"); }

private:
    Ref<Animator> animator;
};

}  // namespace zarv
