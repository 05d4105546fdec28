#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/converter/converter.h"
#include "game/buildings/frame/base_canvas.h"

namespace zarv {

/// The gauges over a converter: the load while it waits, the batch's timer while it runs, and the offer to watch a
/// video for a few minutes less. Either gauge opens the converter's panel.
class ConverterCanvasWorld : public BaseCanvas {
public:
    struct ConverterWorldLoaded {
        Ref<Object> body;
        Ref<Image> iconImage;
        Ref<Image> progressBar;
        Ref<Image> hintImage;
        Ref<Text> titleText;
        Ref<Text> percentageText;

        void Describe(Fields& fields);
    };

    struct ConverterWorldProgress {
        Ref<Object> body;
        Ref<Image> iconImage;
        Ref<Image> progressBar;
        Ref<Image> hintImage;
        Ref<Text> titleText;
        Ref<Text> timerText;
        Ref<Object> timerBody;
        Ref<Object> readyBody;

        void Describe(Fields& fields);
    };

    struct ConverterWorldSkip {
        Ref<Object> body;
        Ref<Image> iconImage;
        Ref<Text> skipText;
        Ref<Button> button;

        void Describe(Fields& fields) {
            fields("body", body)("iconImage", iconImage)("skipText", skipText)("button", button);
        }
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ConverterLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    void UpdateTimer() { UpdateProgress(); }
    void UpdateProgress();

private:
    void InitialiseLoaded();
    void InitialiseProgress();
    void InitialiseSkip();
    void UpdateLoaded();
    void UpdateSkip();
    void OnClickWorldButton();
    void OnClickSkipButton();
    void Invoke_OnForwardTimeClicked();

    ConverterWorldLoaded loaded;
    ConverterWorldProgress progress;
    ConverterWorldSkip skip;
    Ref<Image> skipButtonBG;
    Ref<Button> loadedButton;
    Ref<Button> progressButton;
    Sprite loadSpriteBody;
    /// For a full load and a finished batch.
    Sprite completeSpriteBody;
    Ref<Image> loadedButtonImage;
    Ref<Image> progressButtonImage;

    ConverterLocalData* _localData = nullptr;
};

/// Asks before a batch of less than half a load.
class ConverterCanvasSpaceWarning : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ConverterLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override;
    void UpdateCanvas() override {}

private:
    void OnContinueClicked();
    void OnCancelClicked();

    Ref<Text> warningText;
    Ref<Button> continueButton;
    Ref<Button> cancelButton;

    ConverterLocalData* _localData = nullptr;
};

/// How long a batch has left, as the panels write it: "04m. 05s.".
std::string ConverterTimerText(float secondsLeft);
/// The share of the capacity that is loaded, in percent to one decimal.
float ConverterLoadedPercentage(const ConverterLocalData& data);

}  // namespace zarv
