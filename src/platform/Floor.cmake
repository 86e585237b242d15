target_link_libraries(platform PRIVATE
    SDL2::SDL2 PkgConfig::glesv2 PkgConfig::egl Freetype::Freetype PkgConfig::harfbuzz PkgConfig::bullet
    OpenAL::OpenAL SQLite::SQLite3 CURL::libcurl PkgConfig::stb PkgConfig::libnotify PkgConfig::theoradec PkgConfig::ogg)
target_link_libraries(platform PUBLIC pugixml::pugixml PkgConfig::re2)

# The one file that knows the version and where this build's assets lie.
configure_file(platform/BuildFacts.cpp.in "${PROJECT_BINARY_DIR}/generated/platform/BuildFacts.cpp")
target_sources(platform PRIVATE "${PROJECT_BINARY_DIR}/generated/platform/BuildFacts.cpp")
