#pragma once

#include "game/buildings/frame/base_graphic.h"

namespace zarv {

class FarmGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override;

    /// Shows or hides the built farm.
    void SetBody(bool isBuilt);
    /// The level counts from 0.
    void ShowLevel(int level);

private:
    Ref<Object> body;
    Ref<Object> uiBody;
    /// What each level after the first adds to the building.
    std::vector<Ref<Object>> extensions;
};

}  // namespace zarv
