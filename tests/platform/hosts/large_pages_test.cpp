#include "platform/hosts/large_pages.h"

#include <gtest/gtest.h>

namespace zarv {
namespace {

TEST(LargePages, AreAddedToTheSettingsUnlessTheySayWhetherToUseThem) {
    struct Case {
        const char* current;
        std::optional<std::string> wanted;
    };
    const Case cases[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3", "glibc.malloc.check=3:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=3:glibc.pthread.rseq=0",
         "glibc.malloc.check=3:glibc.pthread.rseq=0:glibc.malloc.hugetlb=1"},
        // Already there, as the program that started itself again finds it, or the player's own choice.
        {"glibc.malloc.hugetlb=1", std::nullopt},
        {"glibc.malloc.hugetlb=0", std::nullopt},
        {"glibc.malloc.check=3:glibc.malloc.hugetlb=2", std::nullopt},
        // A name that only begins like it is another setting.
        {"glibc.malloc.hugetlbx=1", "glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
        {"xglibc.malloc.hugetlb=0", "xglibc.malloc.hugetlb=0:glibc.malloc.hugetlb=1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TunablesWithLargePages(test.current), test.wanted) << (test.current ? test.current : "(unset)");
    }
}

}  // namespace
}  // namespace zarv
