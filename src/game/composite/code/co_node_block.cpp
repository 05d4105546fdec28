#include "game/composite/code/co_node_block.h"

#include <cstdint>
#include <new>

namespace zarv::inline Kesra::inline COComposite {
namespace {

/// A block is found from any address within it: blocks are as aligned as they are long.
constexpr std::size_t kBlockBytes = std::size_t{16} << 10;
/// The sanitizers have to see every node come and go.
constexpr bool kUseBlocks = !__has_feature(address_sanitizer);
constexpr std::size_t kLineBytes = 64;

struct Block {
    /// The nodes in it that are still alive.
    int live = 0;
    std::size_t used = sizeof(Block);
};

constinit CONodeBlock* innermost = nullptr;
/// Where the next node goes. Trees built one after another share it, and it outlives the `CONodeBlock` that began it.
constinit Block* filling = nullptr;
constinit int blocksInUse = 0;

Block* BlockOf(void* memory) {
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kBlockBytes - 1));
}

void Release(Block* block) {
    block->~Block();
    ::operator delete(block, std::align_val_t{kBlockBytes});
}

}  // namespace

CONodeBlock::CONodeBlock() : outer(std::exchange(innermost, this)) {}

CONodeBlock::~CONodeBlock() {
    innermost = outer;
}

bool CONodeBlock::IsOpen() {
    return kUseBlocks && innermost;
}

void* CONodeBlock::Allocate(std::size_t size, std::size_t alignment, std::size_t nodeOffset) {
    if (size > kBlockBytes - sizeof(Block) - alignment - kLineBytes) throw std::bad_alloc();
    // Blocks are as aligned as they are long, so a place within one stands for its address. A node that its
    // alignment does not let begin a line is placed as before.
    const bool lined = alignment <= kLineBytes && nodeOffset % alignment == 0 && nodeOffset < kLineBytes;
    const auto placeAfter = [&](std::size_t used) {
        if (lined) return (used + nodeOffset + kLineBytes - 1) / kLineBytes * kLineBytes - nodeOffset;
        return (used + alignment - 1) / alignment * alignment;
    };
    std::size_t start = filling ? placeAfter(filling->used) : 0;
    if (!filling || start + size > kBlockBytes) {
        if (filling && filling->live == 0) Release(filling);
        filling = new (::operator new(kBlockBytes, std::align_val_t{kBlockBytes})) Block;
        start = placeAfter(filling->used);
    }
    filling->used = start + size;
    if (filling->live++ == 0) ++blocksInUse;
    return reinterpret_cast<std::byte*>(filling) + start;
}

void CONodeBlock::Free(void* memory) {
    Block* block = BlockOf(memory);
    if (--block->live > 0) return;
    --blocksInUse;
    if (block != filling) Release(block);
}

int CONodeBlock::LiveBlocks() {
    return blocksInUse;
}

bool CONodeBlock::Enabled() {
    return kUseBlocks;
}

}  // namespace zarv::inline Kesra::inline COComposite
