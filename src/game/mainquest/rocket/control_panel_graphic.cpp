#include "game/mainquest/rocket/control_panel_graphic.h"

namespace zarv {

void ControlPanelGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("brokeGraphic", brokeGraphic)("fixedGraphic", fixedGraphic);
}

void ControlPanelGraphic::Initialise(const ControlPanelLocalData& data) {
    localData = &data;
    UpdateMark();
    UpdateGraphic();
}

void ControlPanelGraphic::UpdateMark() {
    if (!localData->isInteractable || localData->didCompleted) {
        SetMark(MarkType::Null);
    } else if (localData->HasQuest()) {
        SetMark(localData->isActiveQuestDone ? MarkType::YellowQuestion : MarkType::WhiteQuestion);
    } else {
        SetMark(MarkType::YellowExclamation);
    }
}

void ControlPanelGraphic::UpdateGraphic() {
    const bool isRepaired = localData->didCompleted || localData->didSkipped;
    brokeGraphic->SetActive(!isRepaired);
    fixedGraphic->SetActive(isRepaired);
}

}  // namespace zarv
