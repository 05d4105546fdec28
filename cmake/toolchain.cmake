if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 destroys temporaries inside co_await twice. Use Clang 19: cmake --preset release")
endif()

option(ZARVELUNE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZARVELUNE_THREAD_SANITIZE "Build with ThreadSanitizer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# No fused multiply-add: the same seed and touches must give the same game.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread
                    "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 builds stable_sort on a function that it marks as deprecated, and Clang 19 warns of it.
add_compile_options(-U__DEPRECATED)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -pthread LINKER:--as-needed)

# The release build is optimised across files, and laid out by what a game at play runs most: the counts in
# packaging/profile, which scripts/train-profile makes with a counting build (ZARVELUNE_PROFILE=generate). Counts made
# before a change still build: a function changed since, or reached by no game, is built as it would be without them.
set(ZARVELUNE_PROFILE off CACHE STRING "Counting build (generate), built by the shipped counts (use), or neither (off)")
set_property(CACHE ZARVELUNE_PROFILE PROPERTY STRINGS off generate use)
option(ZARVELUNE_WHOLE_PROGRAM "Optimise across files when linking" OFF)

if(ZARVELUNE_PROFILE STREQUAL "generate")
    add_compile_options(-fprofile-instr-generate)
    add_link_options(-fprofile-instr-generate)
    # The counts are written as the program exits, after the teardown that the shipped programs skip.
    add_compile_definitions(ZARVELUNE_FULL_TEARDOWN)
elseif(ZARVELUNE_PROFILE STREQUAL "use")
    set(counts_archive ${PROJECT_SOURCE_DIR}/packaging/profile/zarvelune.profdata.tar.xz)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${counts_archive})
    # Named by what they hold, so that new counts change every compile's command and the build makes every file
    # again: files built on different counts cannot be linked together. Named from the build folder, where every
    # compile and link runs, so that the compiler cache finds a build of the same sources in another folder.
    file(SHA256 ${counts_archive} counts_hash)
    string(SUBSTRING ${counts_hash} 0 16 counts_hash)
    set(counts profile/zarvelune-${counts_hash}.profdata)
    if(NOT EXISTS ${PROJECT_BINARY_DIR}/${counts})
        file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/profile)
        file(ARCHIVE_EXTRACT INPUT ${counts_archive} DESTINATION ${PROJECT_BINARY_DIR}/profile)
        file(RENAME ${PROJECT_BINARY_DIR}/profile/zarvelune.profdata ${PROJECT_BINARY_DIR}/${counts})
    endif()
    add_compile_options(-fprofile-instr-use=${counts} -Wno-profile-instr-unprofiled -Wno-profile-instr-out-of-date
                        -Wno-profile-instr-missing -Wno-backend-plugin)
    add_link_options(-fprofile-instr-use=${counts})
elseif(NOT ZARVELUNE_PROFILE STREQUAL "off")
    message(FATAL_ERROR "ZARVELUNE_PROFILE must be off, generate or use, not \"${ZARVELUNE_PROFILE}\"")
endif()

# A build by the counts then lays the game's programs out again once they are linked, by where the release build
# itself spent its time at play: the layout record beside the counts, which scripts/train-profile makes as well. The
# code that a frame runs lies together, in the order it runs, and what it rarely runs lies apart. A program changed
# since the record is laid out by what of it the record still matches (see zarvelune_lay_out).
if(ZARVELUNE_PROFILE STREQUAL "use")
    set(ZARVELUNE_LAYOUT ON)
    set(layout_archive ${PROJECT_SOURCE_DIR}/packaging/profile/zarvelune.layout.tar.xz)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${layout_archive})
    if(EXISTS ${layout_archive})
        find_program(ZARVELUNE_LAYOUT_TOOL llvm-bolt PATHS /usr/lib/llvm-19/bin NO_DEFAULT_PATH REQUIRED)
        file(SHA256 ${layout_archive} layout_hash)
        string(SUBSTRING ${layout_hash} 0 16 layout_hash)
        set(ZARVELUNE_LAYOUT_RECORD ${PROJECT_BINARY_DIR}/layout/zarvelune-${layout_hash}.yaml)
        if(NOT EXISTS ${ZARVELUNE_LAYOUT_RECORD})
            file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/layout)
            file(ARCHIVE_EXTRACT INPUT ${layout_archive} DESTINATION ${PROJECT_BINARY_DIR}/layout)
            file(RENAME ${PROJECT_BINARY_DIR}/layout/zarvelune.layout.yaml ${ZARVELUNE_LAYOUT_RECORD})
        endif()
    else()
        message(STATUS "No layout record: the programs are left as linked until scripts/train-profile makes one")
    endif()
endif()

if(ZARVELUNE_WHOLE_PROGRAM)
    add_compile_options(-flto=thin)
    # What the link made of each file is kept, so that a change to one file links again in seconds; what no link has
    # used for three days, and the oldest beyond 4 GB, is let go, for every build adds to it.
    add_link_options(-flto=thin LINKER:-plugin-opt=cache-dir=${PROJECT_BINARY_DIR}/whole-program-cache
                     LINKER:-plugin-opt=cache-policy=cache_size_bytes=4g:prune_after=72h)
endif()

if(ZARVELUNE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The programs tear everything down at the end, for the leak checker to see it freed.
    add_compile_definitions(ZARVELUNE_FULL_TEARDOWN)
endif()

if(ZARVELUNE_THREAD_SANITIZE)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
    add_compile_definitions(ZARVELUNE_FULL_TEARDOWN)
endif()
