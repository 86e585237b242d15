target_link_libraries(platform PRIVATE
    SDL2::SDL2 PkgConfig::glesv2 PkgConfig::egl Freetype::Freetype PkgConfig::harfbuzz PkgConfig::bullet
    OpenAL::OpenAL SQLite::SQLite3 CURL::libcurl PkgConfig::stb PkgConfig::libnotify PkgConfig::theoradec PkgConfig::ogg)
target_link_libraries(platform PUBLIC pugixml::pugixml PkgConfig::re2)
