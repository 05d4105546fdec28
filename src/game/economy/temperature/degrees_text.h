#pragma once

#include <string>

namespace zarv {

/// The heat panel's degrees, whole, as "{:.0f}°C" writes them. The creature's warmth moves by a hair in every frame
/// of the lava fields and the number mostly stays: a value that rounds to the whole number shown last, on the same
/// side of nought, is told apart without writing it again.
class DegreesText {
public:
    /// Whether these degrees read otherwise than the last text; if they do, `Text` reads them from now on.
    bool Update(float degrees);
    /// Empty until the first `Update`.
    const std::string& Text() const { return text; }

private:
    std::string text;
    /// The whole number that `text` shows, and its sign, which tells "-0" from "0".
    float whole = 0;
    bool negative = false;
    /// False also for a text written from a value that lies halfway, or from one that is not a number.
    bool kept = false;
};

}  // namespace zarv
