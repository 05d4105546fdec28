#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

struct EnemyConfigs;

/// One creature of the level-up screen: grey while it cannot be caught, shining while it is new.
class FishUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("image", image)("uiShiny", uiShiny)("lockMark", lockMark); }

    void SetFishUI(const Sprite& sprite, bool unlocked);
    void ToggleFish(bool unlocked);
    void ToggleShiny(bool shining);

private:
    Ref<Image> image;
    Ref<Shine> uiShiny;
    Ref<Object> lockMark;
};

/// The creatures that can be caught from one level on.
class FishAreaUI : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// The level counts from 0.
    void Init(int groupLevel, const std::vector<const EnemyConfigs*>& creatures);
    void ReloadUI();

private:
    Template fishUiPrefab;
    Ref<Transform> contentTransform;
    Ref<Text> levelText;
    /// Shown on the group of the player's own level.
    Ref<Object> newMark;
    std::vector<Ref<FishUI>> fishUIList;
    int level = 0;
};

}  // namespace zarv
