#pragma once

#include <functional>
#include <string_view>

namespace zarv {

/// Works out arithmetic such as "-width * (1 + flare) / 2", asking `valueOf` for each name.
/// Throws FormatError when the text is not arithmetic.
double EvaluateExpression(std::string_view text, const std::function<double(std::string_view)>& valueOf);

}  // namespace zarv
