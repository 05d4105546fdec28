/*
 * Resolves a real function from the C library and calls it, then checks that a missing function
 * and a missing library each raise a LibraryError naming what was asked for.
 */
#include "engine/core/shared_library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
namespace zarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(SharedLibrary, GivesTheFunctionsItHasAndNamesWhatIsMissing) {
    const SharedLibrary c("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    c.Resolve("strlen", length);
    EXPECT_EQ(length("tentacle"), 8U);

    int (*absent)() = nullptr;
    try {
        c.Resolve("zarv_no_such_function", absent);
        // ADD_FAILURE does not throw, so a call that wrongly succeeds is recorded and the test
        // carries on past the catch.
        ADD_FAILURE() << "resolved a function that the library lacks";
    } catch (const LibraryError& error) {
        EXPECT_THAT(error.what(), AllOf(HasSubstr("libc.so.6"), HasSubstr("zarv_no_such_function")));
    }
    EXPECT_EQ(absent, nullptr);

    try {
        const SharedLibrary missing("libzarv-nowhere.so.0");
        ADD_FAILURE() << "loaded a library that is not there";
    } catch (const LibraryError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Cannot load libzarv-nowhere.so.0: "));
    }
}

}  // namespace
}  // namespace zarv
