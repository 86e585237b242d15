# The language, the warnings, and the tools that keep the build quick.

set(PLYFOLD_OPTIMISE_PLATFORM "-O2" CACHE STRING "Optimisation level of the platform floor and the tools")
set(PLYFOLD_OPTIMISE_GAME "-O2" CACHE STRING "Optimisation level of the floors above the platform")
option(PLYFOLD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(PLYFOLD_FUZZ "Build the coverage-guided fuzzers, under the sanitizers; this needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

add_compile_options(-g1 -Wall -Wextra -Wpedantic -Werror)
# Definition structs are meant to be filled in only where they differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
# Saved progress depends on float results, which must not vary with the processor.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The first mistakes a batched source for a header; the others misfire inside g++ 12's own library.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage> -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow)
endif()
# Vectors that zero themselves count as costly to copy, which they are not.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-range-loop-construct>)

if(PLYFOLD_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PLYFOLD_FUZZ)
    # Every floor is instrumented for coverage, so that the fuzzers see the branches of the code they reach.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# A thin archive only names its objects, so changing one does not copy all the others again.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings one cache serves every checkout, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

# Some libraries ask for this, and a precompiled header is only used by files that agree with it on it.
add_compile_options(-pthread)
