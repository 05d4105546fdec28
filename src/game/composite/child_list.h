#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace zarv {

/// A composite's children and its place among them. Removing a child in mid-run neither skips nor repeats another.
template <class Node>
class ChildList {
public:
    int CompositeCount() const { return static_cast<int>(children.size()); }
    int CurrentIndex() const { return index; }
    bool HasComposite() const { return index < CompositeCount(); }
    void ResetCompositeIterator() { index = 0; }

    Node CurrentComposite() const { return At(index); }
    Node GetLast() const { return At(CompositeCount() - 1); }
    Node NextComposite() {
        Node next = CurrentComposite();
        ++index;
        return next;
    }

    void AddComposite(Node node) { children.push_back(std::move(node)); }
    void RemoveComposite(const Node& node) {
        const auto found = std::ranges::find(children, node);
        if (found == children.end()) return;
        if (found - children.begin() < index) --index;
        children.erase(found);
    }

    const std::vector<Node>& GetCompositeCollection() const { return children; }
    void LoadCompositeCollection(std::vector<Node> nodes) { children = std::move(nodes); }

private:
    const Node& At(int place) const {
        if (place < 0 || place >= CompositeCount()) throw OutOfRangeError("_compositeCollection");
        return children[place];
    }

    std::vector<Node> children;
    int index = 0;
};

}  // namespace zarv
