#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/stat_menu/stat_info_menu.h"

namespace zarv {

/// One stat: its picture, title and value.
class StatInfoElement : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateInfo(std::string statName, double statValue, const Sprite& picture = {});

private:
    Ref<Text> statNameText;
    Ref<Text> statValueText;
    Ref<Image> statIcon;
};

/// The creature's stats, two to a row. Those that nothing has raised above 1 yet are left out.
class PlayerStatInfoLayout : public StatInfoLayoutBase {
public:
    static constexpr float kElementHeight = 50;

    void Describe(Fields& fields) override;
    void InitialiseLayout() override;
    void UpdateLayout() override;

private:
    void FitBodyToRows();

    Template statInfoElementPrefab;
    Ref<RectTransform> body;
    Ref<RectTransform> statsContainer;
    Ref<Text> layoutNameText;
    std::vector<Ref<StatInfoElement>> statInfoElements;
};

}  // namespace zarv
