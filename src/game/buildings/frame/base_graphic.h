#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

ZARV_ENUM(MarkType, Null, YellowExclamation, WhiteExclamation, YellowQuestion, WhiteQuestion);

/// The look of a site. It shows at most one mark over the building.
class BaseGraphic : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("marks", marks); }

    /// A value that is no `MarkType` leaves every mark hidden and throws `OutOfRangeError`.
    void SetMark(MarkType markType);

private:
    /// In the order of `MarkType`, from `YellowExclamation` on.
    std::vector<Ref<Object>> marks;
};

}  // namespace zarv
