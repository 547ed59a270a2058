find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image SDL2_mixer)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(MICROHTTPD REQUIRED IMPORTED_TARGET libmicrohttpd)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)

find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLiteCpp REQUIRED)

# What every folder may use.
add_library(everywhere INTERFACE)
target_link_libraries(everywhere INTERFACE fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json CLI11::CLI11
                                           Threads::Threads)
target_include_directories(everywhere INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
# SDL sets feature macros, and one precompiled header can serve all folders only if all agree on them.
target_compile_options(everywhere INTERFACE ${SDL_CFLAGS_OTHER})
# Vectors start at zero.
target_compile_definitions(everywhere INTERFACE GLM_FORCE_CTOR_INIT)
