#include "platform/hosts/loader_tables.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace zarv {
namespace {

TEST(LoaderTables, GiveBackOnlyThePagesThatLieWhollyInside) {
    struct Case {
        AddressRange range;
        AddressRange wanted;
    };
    const Case cases[] = {
        {{0x1000, 0x3000}, {0x1000, 0x3000}},
        {{0x1001, 0x3fff}, {0x2000, 0x3000}},
        {{0x0fff, 0x3001}, {0x1000, 0x3000}},
        // Within one page, or across the edge of two: the neighbours keep them.
        {{0x1008, 0x1ff8}, {}},
        {{0x1800, 0x2800}, {}},
        {{0x2000, 0x2000}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WholePagesWithin(test.range, 0x1000), test.wanted) << std::hex << test.range.begin;
    }
}

/// How many of the pages are in the process's resident set, by its page map.
std::size_t ResidentPages(AddressRange pages, std::uintptr_t pageSize) {
    const int map = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(map, 0);
    std::vector<std::uint64_t> entries((pages.end - pages.begin) / pageSize);
    const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
    EXPECT_EQ(pread(map, entries.data(), bytes, static_cast<off_t>(pages.begin / pageSize * 8)), bytes);
    close(map);
    std::size_t resident = 0;
    for (std::uint64_t entry : entries) resident += entry >> 63;
    return resident;
}

TEST(LoaderTables, RelocationsLeaveTheResidentSetAndReadTheSameAfter) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::vector<AddressRange> tables = LoaderTables();
    // The tests' program has vtables and type information all over, and so a large table of them.
    ASSERT_FALSE(tables.empty());
    std::size_t released = 0;
    std::vector<AddressRange> pages;
    for (const AddressRange& table : tables) {
        pages.push_back(WholePagesWithin(table, pageSize));
        released += (pages.back().end - pages.back().begin) / pageSize;
    }
    ASSERT_GT(released, 16u);
    // Read, and so resident, as the loader left them.
    std::vector<std::vector<char>> before;
    for (const AddressRange& table : tables)
        before.emplace_back(reinterpret_cast<const char*>(table.begin), reinterpret_cast<const char*>(table.end));
    ASSERT_EQ(ResidentPages(pages.front(), pageSize), (pages.front().end - pages.front().begin) / pageSize);

    ReleaseLoaderTables();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(ResidentPages(pages[i], pageSize), 0u);
        EXPECT_EQ(std::memcmp(before[i].data(), reinterpret_cast<const char*>(tables[i].begin), before[i].size()), 0);
    }
    // Twice is the same as once.
    ReleaseLoaderTables();
    EXPECT_EQ(LoaderTables(), tables);
}

}  // namespace
}  // namespace zarv
