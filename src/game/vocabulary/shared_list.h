#pragma once

#include <memory>
#include <vector>

namespace zarv {

/// A list that its holder and the saved state share, so that a change made in place is saved. It may be null.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

}  // namespace zarv
