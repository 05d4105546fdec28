#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/farm/farm_local_data.h"

namespace zarv {

/// The row that shows a farm's store and empties it.
class FarmUICollect : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void Initialise(FarmLocalData& data);
    void UpdateUI();

private:
    void OnCollectClick() { _localData->OnCollect.Invoke(); }

    Ref<Image> currencyIcon;
    Ref<Image> collectFill;
    Ref<Text> collectText;
    Ref<Button> collectButton;

    FarmLocalData* _localData = nullptr;
};

}  // namespace zarv
