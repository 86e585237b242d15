# The debug panel draws with Dear ImGui. Its GLES 3 back end comes only as source, among the package's examples,
# which slim images leave out; without it the panel still opens and takes input, but says that it cannot be drawn.
pkg_get_variable(imgui_prefix imgui prefix)
find_file(PLYFOLD_IMGUI_OPENGL3_SOURCE imgui_impl_opengl3.cpp
    PATHS "${imgui_prefix}/share/doc/libimgui-dev/examples/backends" NO_DEFAULT_PATH)
pkg_get_variable(imgui_includes imgui includedir)
target_link_libraries(debug-floor PRIVATE PkgConfig::imgui PkgConfig::glesv2)
if(PLYFOLD_IMGUI_OPENGL3_SOURCE)
    target_sources(debug-floor PRIVATE "${PLYFOLD_IMGUI_OPENGL3_SOURCE}")
    set_source_files_properties("${PLYFOLD_IMGUI_OPENGL3_SOURCE}" PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS "-w" COMPILE_DEFINITIONS IMGUI_IMPL_OPENGL_ES3
        INCLUDE_DIRECTORIES "${imgui_includes}/backends")
else()
    message(WARNING "The debug panel cannot be drawn in this build: ImGui's GL back end, imgui_impl_opengl3.cpp, is "
        "not in ${imgui_prefix}/share/doc/libimgui-dev/examples/backends. This image dropped the package's documents; "
        "reinstall libimgui-dev with them to draw the panel.")
    target_compile_definitions(debug-floor PRIVATE PLYFOLD_PANEL_UNDRAWN)
endif()
