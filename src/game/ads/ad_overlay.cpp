/*
 * Plays the local network's film over a stopped game and answers the network when it finishes and
 * when it is closed. Play stores the answers and stops game time, OnUpdate redraws from the clock
 * until the film runs out, and Close undoes what Play did. There is no separate playing flag: a
 * set `closed` answer is what marks a showing, so Play has to be given one.
 */
#include "game/ads/ad_overlay.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "platform/ads/ad_services.h"

namespace zarv {

namespace {

constexpr float kChaseWidth = 500;
constexpr float kChaseDepth = 60;
/// How far the meal keeps ahead of the hero: well clear at first, just beyond its reach at the end.
constexpr float kReach = 140;
constexpr float kHeadStart = 200;
constexpr float kWaves = 3;

}  // namespace

void AdOverlay::OnCreate() {
    if (LocalAdNetwork* network = AdServices::Local()) network->SetScreen(this);
    if (closeButton) closeButton->OnClick.Add(this, [this] { Close(); });
    if (muteButton) muteButton->OnClick.Add(this, [this] { ToggleSound(); });
}

void AdOverlay::OnDestroy() {
    if (LocalAdNetwork* network = AdServices::Local()) network->ClearScreen(this);
    // A video cut off by the end of its screen is a closed one.
    if (IsPlaying()) Close();
}

bool AdOverlay::Play(const AdShowing& newShowing, AdScreenAnswers newAnswers) {
    if (IsPlaying() || !view) return false;
    showing = newShowing;
    answers = std::move(newAnswers);
    // Play sets the time scale to 0 below, so the film has to be timed on the unscaled clock or
    // its countdown would never move.
    startedAt = Time::Now(Clock::Unscaled);
    ended = false;
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    if (captionText) {
        captionText->SetText(showing.format == AdFormat::Rewarded ? "Watch to the end for your reward"
                                                                  : "New seas wait below. Dive in!");
    }
    if (sound && !muted) sound->Play();
    ShowTime();
    view->Show();
    return true;
}

double AdOverlay::Remaining() const {
    if (!IsPlaying()) return 0;
    return std::max(0.0, showing.seconds - (Time::Now(Clock::Unscaled) - startedAt));
}

void AdOverlay::OnUpdate() {
    if (!IsPlaying()) return;
    ShowTime();
    if (!ended && Remaining() <= 0) {
        // Set before the call, so that `finished` is answered once per showing, though the overlay
        // stays open until it is closed.
        ended = true;
        if (answers.finished) answers.finished();
    }
}

void AdOverlay::ShowTime() {
    const double played = showing.seconds - Remaining();
    // A film without length counts as fully played, which also avoids dividing by zero.
    const double share = showing.seconds > 0 ? played / showing.seconds : 1;
    if (progressFill) progressFill->SetFillAmount(static_cast<float>(share));
    // Rounded up, so 0 appears only when the time is truly over: 0.2 seconds left still reads 1.
    const int left = static_cast<int>(std::ceil(Remaining()));
    if (countdownText) {
        if (left > 0) {
            countdownText->SetText(showing.format == AdFormat::Rewarded ? Format("Reward in {0}", left)
                                                                        : Format("{0}", left));
        } else {
            countdownText->SetText(showing.format == AdFormat::Rewarded ? "Reward earned!" : "");
        }
    }
    if (captionText && left == 0 && showing.format == AdFormat::Rewarded) captionText->SetText("Close it to collect");
    // The hero chases its meal across the reef, weaving with the waves, and gains on it as the film runs.
    const auto x = static_cast<float>(share * kChaseWidth - kChaseWidth / 2);
    const auto wave = static_cast<float>(std::sin(share * kWaves * 2 * 3.14159265) * kChaseDepth);
    if (chaser) chaser->SetAnchoredPosition({x - kReach, wave});
    // A quarter into the film, x is -125: the hero is at -265 and the meal at 165, a gap of 430.
    // The gap shrinks from 480 at the start to 280 at the end.
    if (prey) prey->SetAnchoredPosition({x + kReach + kHeadStart * float(1 - share), -wave / 2});
    // A rewarded video can be left at any time, with the button reading "Skip" until the reward is
    // earned; other ads must first play for `closableAfter` seconds.
    const bool closable = showing.format == AdFormat::Rewarded || played >= showing.closableAfter;
    if (closeButton) closeButton->GetObject().SetActive(closable);
    if (closeLabel) closeLabel->SetText(showing.format == AdFormat::Rewarded && left > 0 ? "Skip" : "Close");
}

void AdOverlay::ToggleSound() {
    muted = !muted;
    if (muteIcon) muteIcon->SetGrey(muted);
    if (!sound) return;
    if (muted) {
        sound->Stop();
    } else if (IsPlaying()) {
        sound->Play();
    }
}

void AdOverlay::Close() {
    if (!IsPlaying()) return;
    // Taking the answers out ends the showing at once, so a second Close does nothing, and the
    // `closed` callback runs last, with game time restored and the overlay free for another Play.
    const AdScreenAnswers done = std::exchange(answers, {});
    if (sound) sound->Stop();
    if (view) view->Hide();
    Time::SetScale(timeScaleBefore);
    if (done.closed) done.closed();
}

}  // namespace zarv
