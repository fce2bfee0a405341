# The outside libraries, all from tools/packages.txt. Each pkg-config one becomes PkgConfig::<Name>.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS filesystem url)
find_package(fmt REQUIRED)

pkg_check_modules(Brotli REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(OpenSSL REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(Pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
pkg_check_modules(Sqlite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)

# SDL_mixer passes on feature macros that clash with those of the precompiled headers.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")

if(TOVRENHAL_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    # Its one flag repeats what its headers work out, and clashes with them once they are precompiled.
    set_target_properties(GTest::gtest PROPERTIES INTERFACE_COMPILE_OPTIONS "")
endif()
