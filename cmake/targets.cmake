# One precompiled header, of standard and third-party headers only, serves every target.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

# zarvelune_library(NAME FOLDER [LIBRARY...]): every source under the folder but a main.cpp.
function(zarvelune_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zarvelune_program(NAME SOURCE [LIBRARY...])
function(zarvelune_program name source)
    add_executable(${name} ${source})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# zarvelune_lay_out(NAME): in a build by the counts, lays the program out again after each link, by the layout record
# (see cmake/toolchain.cmake). The program as linked is kept beside it as NAME.linked, which scripts/train-profile
# plays to make the record.
function(zarvelune_lay_out name)
    if(NOT ZARVELUNE_LAYOUT)
        return()
    endif()
    # The layout moves whole functions, and needs to know every place that points into one.
    target_link_options(${name} PRIVATE LINKER:--emit-relocs)
    if(ZARVELUNE_LAYOUT_RECORD)
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${ZARVELUNE_LAYOUT_RECORD})
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${PROJECT_SOURCE_DIR}/scripts/lay-out ${ZARVELUNE_LAYOUT_TOOL} $<TARGET_FILE:${name}>
                    ${ZARVELUNE_LAYOUT_RECORD}
            VERBATIM)
    else()
        add_custom_command(TARGET ${name} POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}> $<TARGET_FILE:${name}>.linked
            VERBATIM)
    endif()
endfunction()
