# How a folder of sources becomes a target. Sources are found, not listed: a new file needs no edit here.

set(PLYFOLD_BATCH_SIZE 8)

# Bakers write below ${PROJECT_BINARY_DIR}/assets and hang on this target; programs and tests depend on it.
add_custom_target(assets ALL)

# Makes the target `precompiled-<name>`, whose precompiled header other targets share.
function(plyfold_precompiled name optimisation)
    set(anchor "${PROJECT_BINARY_DIR}/batches/precompiled.cpp")
    file(CONFIGURE OUTPUT "${anchor}" CONTENT "")
    add_library(precompiled-${name} OBJECT "${anchor}")
    target_link_libraries(precompiled-${name} PRIVATE common)
    target_compile_options(precompiled-${name} PRIVATE ${optimisation})
    target_precompile_headers(precompiled-${name} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <unordered_map> <unordered_set> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

plyfold_precompiled(platform ${PLYFOLD_OPTIMISE_PLATFORM})
plyfold_precompiled(game ${PLYFOLD_OPTIMISE_GAME})
plyfold_precompiled(test -O0 <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled-test PRIVATE GTest::gmock)

# Compiles every .cpp file under `folder` into `target`, with the header and the optimisation of `kind`
# (platform, game or test). The files of one folder are compiled a few at a time, which is several times quicker than
# one by one; so names in unnamed namespaces must be unique within a folder.
function(plyfold_sources target kind folder)
    get_target_property(options precompiled-${kind} COMPILE_OPTIONS)
    list(FILTER options INCLUDE REGEX "^-O")
    target_compile_options(${target} PRIVATE ${options})
    target_precompile_headers(${target} REUSE_FROM precompiled-${kind})
    target_link_libraries(${target} PUBLIC common)

    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" "${folder}/*.cpp")
    file(RELATIVE_PATH root "${PROJECT_BINARY_DIR}/batches" "${PROJECT_SOURCE_DIR}")
    set(batches)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH home)
        string(MAKE_C_IDENTIFIER "${home}" home)
        list(LENGTH files_of_${home} count)
        list(APPEND files_of_${home} "${source}")
        math(EXPR number "${count} / ${PLYFOLD_BATCH_SIZE}")
        string(APPEND text_of_${home}_${number} "#include \"${root}${source}\"\n")
        list(APPEND batches ${home}_${number})
    endforeach()

    list(REMOVE_DUPLICATES batches)
    foreach(batch IN LISTS batches)
        file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/batches/${batch}.cpp" CONTENT "${text_of_${batch}}")
        target_sources(${target} PRIVATE "${PROJECT_BINARY_DIR}/batches/${batch}.cpp")
    endforeach()
endfunction()

# Links `target` with every object file of the given floors. Scripts register themselves, so nothing refers to them
# by name and a plain link would drop them.
function(plyfold_link_floors target)
    target_link_libraries(${target} PRIVATE ${ARGN})
    foreach(floor IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${floor} WHOLE_ARCHIVE)
    endforeach()
endfunction()
