#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"

namespace zarv {

/// Steps through a composite's children.
template <class Node>
class ICompositeIIterator {
public:
    virtual bool HasComposite() const = 0;
    /// Both throw `OutOfRangeError` past the end. The child stays in place until the list changes.
    virtual const Node& NextComposite() = 0;
    virtual const Node& CurrentComposite() const = 0;
    virtual void ResetCompositeIterator() = 0;
    virtual void AddComposite(Node node) = 0;
    virtual void RemoveComposite(const Node& node) = 0;

protected:
    ~ICompositeIIterator() = default;
};

/// A composite's children and its place among them. Removing a child in mid-run neither skips nor repeats another.
template <class Node>
class ChildList : public ICompositeIIterator<Node> {
public:
    int CompositeCount() const { return static_cast<int>(children.size()); }
    int CurrentIndex() const { return index; }
    bool HasComposite() const final { return index < CompositeCount(); }
    void ResetCompositeIterator() final { index = 0; }

    const Node& CurrentComposite() const final { return At(index); }
    const Node& GetLast() const { return At(CompositeCount() - 1); }
    const Node& NextComposite() final {
        const Node& next = CurrentComposite();
        ++index;
        return next;
    }

    void AddComposite(Node node) final {
        children.push_back(std::move(node));
        OnCompositeCollectionChanged();
    }
    void RemoveComposite(const Node& node) final {
        const auto found = std::ranges::find(children, node);
        if (found == children.end()) return;
        if (found - children.begin() < index) --index;
        children.erase(found);
        OnCompositeCollectionChanged();
    }

    const std::vector<Node>& GetCompositeCollection() const { return children; }
    void LoadCompositeCollection(std::vector<Node> nodes) {
        children = std::move(nodes);
        OnCompositeCollectionChanged();
    }

protected:
    ~ChildList() = default;

    /// Called after every change to the list, for a composite that keeps something of it at hand.
    virtual void OnCompositeCollectionChanged() {}
    /// The place of the current child, which then advances, as `NextComposite` does without reading the child.
    int TakeCompositeIndex() { return index++; }

private:
    const Node& At(int place) const {
        if (place < 0 || place >= CompositeCount()) throw OutOfRangeError("_compositeCollection");
        return children[place];
    }

    std::vector<Node> children;
    int index = 0;
};

}  // namespace zarv
