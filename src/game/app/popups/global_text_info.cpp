/*
 * Fills the pop-up in OnShow and leaves its closing to the shown flag, which the button or the end
 * of the countdown clears.
 */
#include "game/app/popups/global_text_info.h"

#include <cmath>

namespace zarv {

void GlobalTextInfo::Init() {
    GlobalInfoBase::Init();
    hideButton->OnClick.Add(this, &GlobalTextInfo::Hide);
}

Task<> GlobalTextInfo::OnShow(TextShowData data, CancellationToken) {
    text->SetText(std::move(data.text));
    co_return;
}

Task<> GlobalTextInfoWithCountdown::OnShow(TextInfoWithCountdown data, CancellationToken token) {
    image->GetObject().SetActive(static_cast<bool>(data.icon));
    image->SetSprite(data.icon);
    text->SetText(std::move(data.text));
    scaleTween->PlayTween();
    // 2.3 waits 3 seconds; zero or less goes straight on to Hide, so such a panel closes at once.
    if (data.countdown > 0) co_await Delay(std::ceil(data.countdown), Clock::Scaled, token);
    Hide();
}

}  // namespace zarv
