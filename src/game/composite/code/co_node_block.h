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

    static void* Allocate(std::size_t size, std::size_t alignment);
    static void Free(void* memory);
    /// The blocks that still hold a node.
    static int LiveBlocks();
    /// Whether nodes are put in blocks at all: not under the address sanitizer, which has to see each come and go.
    static bool Enabled();

    /// Takes a node's memory from the open block when it was made while one was open, and from the heap otherwise.
    template <class T>
    class Allocator {
    public:
        using value_type = T;

        Allocator() = default;
        template <class U>
        explicit(false) Allocator(const Allocator<U>& other) : inBlock(other.inBlock) {}

        T* allocate(std::size_t count) {
            if (!inBlock) return std::allocator<T>().allocate(count);
            return static_cast<T*>(Allocate(count * sizeof(T), alignof(T)));
        }
        void deallocate(T* memory, std::size_t count) {
            if (!inBlock) return std::allocator<T>().deallocate(memory, count);
            Free(memory);
        }

        template <class U>
        bool operator==(const Allocator<U>& other) const {
            return inBlock == other.inBlock;
        }

    private:
        template <class U>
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
