#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/hud/views/click_handler.h"
#include "game/hud/views/fish_area_ui.h"
#include "game/hud/views/view_system.h"

namespace zarv {

struct FishLevelList {
    /// Counted from 0.
    int level = 0;
    Ref<FishAreaUI> fishAreaUI;
    std::vector<const EnemyConfigs*> fishLists;
};

/// The level-up screen's list of what can be caught at each level. It is built once; only its looks change.
class LevelUpBody : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();

    /// Shows what is unlocked now, and scrolls to the player's level.
    void ReloadAllUI();

private:
    void FillList();
    FishLevelList& GetOrAddFishLevel(int level);
    void Reload(bool celebrating);
    void ScrollToPlayerLevel();

    Asset<EnemyCollection> fishLists;
    Template fishAreaUIPrefab;
    Ref<Transform> contentTransform;
    Ref<ScrollView> scroll;
    /// The screen's two headings: for a level just reached, and for a player who only looks.
    Ref<Object> celebration;
    Ref<Object> plainHeading;
    std::vector<FishLevelList> fishLevelLists;
};

/// Opens the level-up screen from the experience bar.
class LevelButton : public ClickHandler {
public:
    void Construct(ViewSystem& views) { viewSystem = views; }

    void ButtonClick();

private:
    void OnClick() override { ButtonClick(); }

    Ref<ViewSystem> viewSystem;
};

class HideLevelUpButton : public ClickHandler {
public:
    void ButtonClick();

private:
    void OnClick() override { ButtonClick(); }
};

}  // namespace zarv
