#pragma once

#include <vector>

#include "engine/async/cancellation.h"
#include "engine/core/static.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/rewards/watchtv/rw_offer.h"

namespace zarv {

/// Opens and closes the offer's view. The view closes by itself once the row is taken or the window ends.
class RWOfferViewController : public RBehaviour {
public:
    static inline Event<> OnShowViewRequested;
    static inline Event<> OnHideViewRequested;

    void Describe(Fields& fields) override { fields("view", _view); }
    void OnCreate() override;

    static void Show();
    static void Hide();

private:
    Ref<UiView> _view;
    static inline Static<Ref<UiView>> view;
};

/// The drawer's button of the offer: there while the offer is open.
class RWShowOfferButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("button", _button); }
    void OnCreate() override;

private:
    void SetShown(bool shown) { GetObject().SetActive(shown); }

    Ref<Button> _button;
};

/// Keeps the offer's button out until the offer opens, or at once when the saved offer is running.
class RWShowPanelButtonOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("showPanelButton", _showPanelButton); }
    void Construct(RDataRWOffer& data);

private:
    Ref<Object> _showPanelButton;
    Ref<RDataRWOffer> _offerData;
};

class RWCloseOfferButton : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("button", _button); }
    void OnCreate() override;

private:
    Ref<Button> _button;
};

/// A mark while the next reward waits for its video.
class RWOfferNotificationView : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("notification", _notification); }
    void Construct(IRWOffer& offer) { _offer = offer; }
    void OnStart() override;

private:
    void SetShown(bool shown) {
        if (_notification) _notification->SetActive(shown);
    }

    Ref<Object> _notification;
    Ref<IRWOffer> _offer;
};

/// The time left in the window, as hours, minutes and seconds of the day.
class RWCountdownView : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("countdownText", _countdownText); }
    void Construct(RWOfferDateService& dateService);
    void OnEnable() override;
    void OnDisable() override;

    /// The text for what is left: the hours within the day, and nothing below zero.
    static std::string FormatRemaining(TimeSpan remaining);

private:
    Task<> Countdown(CancellationToken token);

    Ref<Text> _countdownText;
    Ref<RWOfferDateService> _dateService;
    bool _isInjected = false;
    std::optional<CancellationSource> countdown;
};

/// How many of the row's rewards are taken.
class RWProgressView : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("progressSlider", _progressSlider); }
    void Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService);

private:
    Task<> SetUp();
    void Refresh();

    Ref<Image> _progressSlider;
    Ref<RDataRWOffer> _data;
    Ref<RWOfferRemoteService> _remoteService;
    int _totalAdCount = 5;
    float _stepIncrement = 0;
};

/// One reward of the row, grey once taken.
class RewardViewItem : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IRWOffer& offer) { _offer = offer; }

    void Initialize(int index, CurrencyType currency, double amount);
    void Refresh();
    void SetClaimed();
    void SetUnclaimed();

private:
    void Tint(Color color);

    Ref<Image> _rewardImage;
    Ref<Text> _rewardText;
    Ref<Object> _claimedVFX;
    Ref<IRWOffer> _offer;
    int _rewardIndex = 0;
    /// The amount's own colour, which an unclaimed reward keeps.
    std::optional<Color> textColor;
};

/// The row of rewards, one item per reward in order.
class RWRewardView : public RBehaviour {
public:
    void Construct(RWOfferRemoteService& remoteService);

private:
    Task<> SetUp();

    Ref<RWOfferRemoteService> _remoteService;
    std::vector<Ref<RewardViewItem>> _rewardViewList;
};

}  // namespace zarv
