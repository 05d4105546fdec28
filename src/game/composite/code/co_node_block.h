#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace zarv::inline Kesra::inline COComposite {

/// While one is open, the nodes that `MakeNode` makes lie side by side in blocks of their own, in the order in which
/// they were made. Every enemy runs its whole tree in every frame: built within one, a tree is read from a few
/// neighbouring pages instead of from wherever the heap had room, among everything else that the game keeps.
///
/// A block lives while any node in it does. Nodes made with none open come from the heap as before.
class CONodeBlock {
public:
    CONodeBlock();
    CONodeBlock(const CONodeBlock&) = delete;
    CONodeBlock& operator=(const CONodeBlock&) = delete;
    ~CONodeBlock();

    /// Places the memory so that the node, `nodeOffset` bytes into it, begins a cache line, when the alignment allows:
    /// a run reads a node from its start, and a node that straddles one line less is one fetch less in every frame.
    static void* Allocate(std::size_t size, std::size_t alignment, std::size_t nodeOffset = 0);
    static void Free(void* memory);
    /// The blocks that still hold a node.
    static int LiveBlocks();
    /// Whether nodes are put in blocks at all: not under the address sanitizer, which has to see each come and go.
    static bool Enabled();

    /// Takes a node's memory from the open block when it was made while one was open, and from the heap otherwise.
    /// `Node` is the node that `T`, the shared pointer's own block around it, ends with.
    template <class T, class Node = T>
    class Allocator {
    public:
        using value_type = T;

        Allocator() = default;
        template <class U>
        explicit(false) Allocator(const Allocator<U, Node>& other) : inBlock(other.inBlock) {}

        T* allocate(std::size_t count) {
            if (!inBlock) return std::allocator<T>().allocate(count);
            // The shared pointer's counts come first, and the node after them, at the end.
            const std::size_t nodeOffset = count == 1 && sizeof(T) >= sizeof(Node) ? sizeof(T) - sizeof(Node) : 0;
            return static_cast<T*>(Allocate(count * sizeof(T), alignof(T), nodeOffset));
        }
        void deallocate(T* memory, std::size_t count) {
            if (!inBlock) return std::allocator<T>().deallocate(memory, count);
            Free(memory);
        }

        template <class U>
        bool operator==(const Allocator<U, Node>& other) const {
            return inBlock == other.inBlock;
        }

    private:
        template <class U, class V>
        friend class Allocator;
        friend class CONodeBlock;

        bool inBlock = IsOpen();
    };

private:
    static bool IsOpen();

    CONodeBlock* outer;
};

/// Makes a node of a tree, in the open `CONodeBlock` when there is one.
template <class Node, class... Args>
std::shared_ptr<Node> MakeNode(Args&&... args) {
    return std::allocate_shared<Node>(CONodeBlock::Allocator<Node>(), std::forward<Args>(args)...);
}

}  // namespace zarv::inline Kesra::inline COComposite
