find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2>=2.26 SDL2_image SDL2_ttf)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
find_package(box2d 2.4 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

set(fontFolders /usr/share/fonts /usr/local/share/fonts $ENV{HOME}/.local/share/fonts)
find_file(TAPGROVE_LATIN_FONT Quicksand-Bold.ttf REQUIRED
    PATHS ${fontFolders} PATH_SUFFIXES truetype/quicksand quicksand TTF)
find_file(TAPGROVE_CHINESE_FONT wqy-microhei.ttc REQUIRED
    PATHS ${fontFolders} PATH_SUFFIXES truetype/wqy wqy-microhei wenquanyi/wqy-microhei)
