#pragma once

#include "game/progression/indicators/indicator_manager.h"
#include "game/vocabulary/puzzle.h"

namespace zarv {

struct PuzzleIndicatorConfigSO {
    Color nullStateColor;
    Color needCollectedStateColor;
    Sprite indicatorSprite;

    void Describe(Fields& fields);
};

/// Leads to a puzzle while one of its pieces is carried, and while its prize waits.
class PuzzleIndicatorItem : public IndicatorItem {
public:
    void Describe(Fields& fields) override;
    void Construct(PuzzleIndicatorManager& indicators) { manager = indicators; }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Hides the arrow when there is no colour, and ignores other puzzles.
    void RefreshState(Puzzles puzzle, std::optional<Color> color);

    Asset<PuzzleIndicatorConfigSO> config;
    Puzzles puzzleType{};
    Ref<PuzzleIndicatorManager> manager;
};

}  // namespace zarv
