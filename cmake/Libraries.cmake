find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# What all code may use.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

# What only the platform layer sees.
pkg_check_modules(packaged REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_ttf glesv2 bullet openal vorbisfile sqlite3
                  yaml-cpp libcurl alsa)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::packaged PkgConfig::enet tinygltf Recast Detour)
