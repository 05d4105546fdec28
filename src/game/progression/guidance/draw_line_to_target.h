#pragma once

#include "engine/render/line_renderer.h"
#include "game/app/levels/level_system.h"
#include "game/persistence/repositories/r_data_tutorial.h"

namespace zarv {

/// The first tutorial version's guide: a straight line from its object to the base, and later to the first quest
/// giver. The remote flag `home_line_indicator` switches it on.
class DrawLineToTarget : public RBehaviour {
public:
    /// After `PlayerRider`.
    static constexpr int kOrder = 110;

    void Describe(Fields& fields) override;
    void Construct(ILevelSystem& levels, RDataTutorial& tutorial);
    void OnLateUpdate() override;

private:
    Task<> Init();
    void OnEatFish();
    void OnInBase();
    void OnPlayerGainedSomeExperience();
    void OnFirstQuestAccepted();

    void SetLine(Ref<Transform> end);
    /// Takes the line away if it leads there, and then stops listening to the event that told of the arrival.
    void ArriveAt(Ref<Transform> place, EventBase& arrival);
    Ref<Transform> Base() const;
    Ref<Transform> FirstQuestGiver() const;

    Ref<LineRenderer> lineRenderer;
    float lineWidth = 0.1f;
    /// Repeats of the texture a second, toward the player.
    float lineSpeedMultiplier = 3;

    Ref<Transform> target;
    int eatCount = 0;
    Ref<ILevelSystem> levelSystem;
    Ref<RDataTutorial> dataTutorial;
};

}  // namespace zarv
