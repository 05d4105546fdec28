/*
 * Turns the panel's shared data into a mark and one of two looks. Both are read afresh at an
 * update, so callers must change the flags first.
 */
#include "game/mainquest/rocket/control_panel_graphic.h"

namespace zarv {

void ControlPanelGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("brokeGraphic", brokeGraphic)("fixedGraphic", fixedGraphic);
}

void ControlPanelGraphic::Initialise(const ControlPanelLocalData& data) {
    _localData = &data;
    UpdateMark();
    UpdateGraphic();
}

void ControlPanelGraphic::UpdateMark() {
    if (!_localData->isInteractable || _localData->didCompleted) {
        SetMark(MarkType::Null);
    } else if (_localData->HasQuest()) {
        SetMark(_localData->isActiveQuestDone ? MarkType::YellowQuestion : MarkType::WhiteQuestion);
    } else {
        SetMark(MarkType::YellowExclamation);
    }
}

// `didSkipped` counts too, so the panel looks repaired as soon as OnSkip runs, before
// `didCompleted` is set.
void ControlPanelGraphic::UpdateGraphic() {
    const bool isRepaired = _localData->didCompleted || _localData->didSkipped;
    brokeGraphic->SetActive(!isRepaired);
    fixedGraphic->SetActive(isRepaired);
}

}  // namespace zarv
