# Cross-build for 64-bit Windows with Debian's MinGW-w64 (posix thread model),
# run under Debian's Wine:
#   cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian has no Qt for MinGW: decoder and command line only
set(PELVORA_WINDOW OFF CACHE BOOL "Build the Qt window")

# Without -static the programs look for libstdc++-6.dll and libgcc_s_seh-1.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest runs (and lists) the tests under Wine, in a prefix of the build's own
# that the first run creates.
set(PELVORA_WINE /usr/lib/wine/wine64 CACHE FILEPATH "Wine's 64-bit loader")
# Wine with a home of the build's own, and without its menu builder, which
# would turn an installer's shortcuts into entries of the user's desktop menus.
set(PELVORA_WINE_ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe=d HOME=${CMAKE_BINARY_DIR}/home
    XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/home/.config XDG_DATA_HOME=${CMAKE_BINARY_DIR}/home/.local/share
    XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/home/.cache)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/env ${PELVORA_WINE_ENVIRONMENT} ${PELVORA_WINE})
