# Third-party libraries. scripts/packages.txt names the packages that hold them.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(package SDL2 glm Freetype OpenAL SQLite3 CURL nlohmann_json pugixml fmt CLI11 GTest benchmark)
    find_package(${package} REQUIRED)
endforeach()

foreach(module glesv2 egl harfbuzz bullet stb librsvg-2.0 re2 imgui libnotify theoradec theoraenc ogg cpp-httplib)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

# What any of our code may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
target_link_libraries(common INTERFACE glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
