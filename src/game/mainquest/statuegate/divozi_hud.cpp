#include "game/mainquest/statuegate/divozi_hud.h"

#include "game/app/events/base_events.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/mainquest/statuegate/key_lookup.h"

namespace zarv {
namespace {

constexpr Color kMissingTint{0.5f, 0.5f, 0.5f, 0.75f};
constexpr Color kHeldLabel{0, 1, 0, 1};

}  // namespace

void DivoziStatueUI::ShowHeld(const std::string& label, std::optional<Color> labelColor) {
    if (labelColor) text->SetColor(*labelColor);
    Draw(label, kWhite, /*isHeld=*/true);
}

void DivoziStatueUI::ShowMissing() {
    Draw("0/1", kMissingTint, /*isHeld=*/false);
}

void DivoziStatueUI::Draw(const std::string& label, Color tint, bool isHeld) {
    image->SetSprite(CurrencyManager::GetIconByType(type));
    image->SetColor(tint);
    text->SetText(label);
    text->SetAlpha(tint.a);
    if (tick) tick->SetActive(isHeld);
}

void DivoziCanvas::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("stateUI", stateUI);
}

void DivoziCanvas::UpdateStatues() {
    for (const DivoziStatues& statue : localData->statues) {
        DivoziStatueUI& row = DisplayOfKey(stateUI, statue.type);
        statue.hasStatue ? ShowHeld(row) : row.ShowMissing();
    }
}

void DivoziCanvasWorld::Describe(Fields& fields) {
    DivoziCanvas::Describe(fields);
    fields("button", button);
}

void DivoziCanvasWorld::OnDisable() {
    if (button) button->OnClick.RemoveAll(this);
}

void DivoziCanvasWorld::ShowHeld(DivoziStatueUI& row) {
    row.ShowHeld("1", kHeldLabel);
}

void DivoziCanvasWorld::OnClick() {
    localData->hud->space->SetView(true, /*isSave=*/true);
}

void DivoziCanvasSpace::Describe(Fields& fields) {
    DivoziCanvas::Describe(fields);
    fields("title", title)("description", description)("fillImage", fillImage)("fillText", fillText);
    fields("exit", exit)("complete", complete);
}

void DivoziCanvasSpace::OnEnable() {
    exit->OnClick.Add(this, &DivoziCanvasSpace::OnExitClick);
    complete->OnClick.Add(this, &DivoziCanvasSpace::OnCompleteClick);
}

void DivoziCanvasSpace::OnDisable() {
    for (const Ref<Button>& button : {exit, complete}) {
        if (button) button->OnClick.RemoveAll(this);
    }
}

void DivoziCanvasSpace::UpdateCanvas() {
    DivoziCanvas::UpdateCanvas();
    UpdateUI();
    CheckButton();
}

void DivoziCanvasSpace::UpdateUI() {
    title->SetText(localData->configs->title);
    description->SetText(localData->configs->description);
    const std::size_t needed = localData->statues.size();
    fillImage->SetFillAmount(static_cast<float>(localData->hasStatuesCount) / static_cast<float>(needed));
    fillText->SetText(fmt::format("{0}/{1}", localData->hasStatuesCount, needed));
}

void DivoziCanvasSpace::OnExitClick() {
    SetView(false, /*isSave=*/true);
    OnDivoziPanelClosed.Invoke();
}

void DivoziCanvasSpace::OnCompleteClick() {
    SetView(false, /*isSave=*/true);
    EventManager::Base::OnDivoziCompleted.Invoke();
    localData->interaction->Inactivate();
    localData->hud->HideWorld();
}

void DivoziHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
}

void DivoziHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
}

}  // namespace zarv
