#include "platform/hosts/large_pages.h"

#include <gtest/gtest.h>

namespace zarv {
namespace {

TEST(LargePages, AreAddedToTheSettingsUnlessTheySayWhetherToUseThem) {
    struct Case {
        const char* current;
        std::optional<std::string> wanted;
    };
    const std::string ours = "glibc.malloc.hugetlb=1";
    const Case cases[] = {
        {nullptr, ours},
        {"", ours},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:" + ours},
        {"glibc.malloc.check=3:glibc.pthread.rseq=0", "glibc.malloc.check=3:glibc.pthread.rseq=0:" + ours},
        // Already there, as the program that started itself again finds it, or the player's own choice.
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", std::nullopt},
        {"glibc.malloc.tcache_count=1024:glibc.malloc.hugetlb=1", std::nullopt},
        // The player's own count of blocks kept stands beside it.
        {"glibc.malloc.tcache_count=0", "glibc.malloc.tcache_count=0:" + ours},
        // A name that only begins like it is another setting.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:" + ours},
        {"xglibc.malloc.hugetlb=0", "xglibc.malloc.hugetlb=0:" + ours},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TunablesWithLargePages(test.current), test.wanted) << (test.current ? test.current : "(unset)");
    }
}

}  // namespace
}  // namespace zarv
