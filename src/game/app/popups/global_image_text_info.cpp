/*
 * Shows popups that pair an image with text, built in layers: the base sets text, icon and speech
 * bubble, the writer types the text out, and the hand adds an animation. Each OnShow relies on the
 * one below it.
 */
#include "game/app/popups/global_image_text_info.h"

namespace zarv {

void GlobalImageTextInfo::Describe(Fields& fields) {
    fields("text", text)("image", image)("speechBubbleImage", speechBubbleImage);
    fields("hideButton", hideButton)("shinyEffect", shinyEffect);
}

void GlobalImageTextInfo::Init() {
    GlobalInfoBase::Init();
    hideButton->OnClick.Add(this, &GlobalImageTextInfo::Hide);
}

Task<> GlobalImageTextInfo::OnShow(ImageTextShowData data, CancellationToken) {
    text->SetText(std::move(data.text));
    image->SetSprite(data.icon);
    speechBubbleImage->SetOverrideSprite(data.speechBubble);
    shinyEffect->Play();
    co_return;
}

void GlobalImageTextInfoWithWriter::Describe(Fields& fields) {
    GlobalImageTextInfo::Describe(fields);
    fields("typewriterEffect", typewriterEffect);
}

Task<> GlobalImageTextInfoWithWriter::OnShow(ImageTextShowData data, CancellationToken token) {
    // The data is copied here, not moved, because the typewriter still needs its text.
    co_await GlobalImageTextInfo::OnShow(data, token);
    // The hide button is locked until the typing ends, so a click cannot close the popup halfway
    // through.
    hideButton->SetInteractable(false);
    co_await typewriterEffect->DisplayTextAsync(text, std::move(data.text), token);
    hideButton->SetInteractable(true);
}

void GlobalImageTextInfoWithHand::Describe(Fields& fields) {
    GlobalImageTextInfoWithWriter::Describe(fields);
    fields("handAnimation", handAnimation);
}

Task<> GlobalImageTextInfoWithHand::OnShow(ImageTextShowData data, CancellationToken token) {
    handAnimation->PlayTween();
    // The typing is started but not awaited, so this OnShow finishes while text is still
    // appearing. The data moves into the started task's own parameter and so outlives this call.
    Run(GlobalImageTextInfoWithWriter::OnShow(std::move(data), token));
    co_return;
}

void GlobalImageTextInfoWithHand::OnHide() {
    GlobalImageTextInfoWithWriter::OnHide();
    handAnimation->Reset();
}

}  // namespace zarv
