# The model and the decoder as a WebAssembly module for the browser page
# (web/), with Debian's clang 14, lld 14, wasi-libc and the wasm32 libc++:
#   cmake --preset web
# CMake 3.25 knows no WASI platform; Generic is a bare target without one
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)

# Debian's wasm32 libc++abi is built without exceptions. The module travels
# to every phone that opens the page: smallest code, optimised across files
# (a tenth smaller than without).
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -flto")
# the optimisation across files happens at the link
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -flto -Oz")
# lld for wasm is wasm-ld; clang finds it by this name
set(CMAKE_LINKER wasm-ld-14)

# No Qt, Xvfb or Wine here: the browser's page instead of the windows
set(PELVORA_WINDOW OFF CACHE BOOL "Build the Qt window")
set(PELVORA_WEB ON CACHE BOOL "Build the browser page's module")
# ctest runs the test programs, WASI commands, under Node's WASI
set(CMAKE_CROSSCOMPILING_EMULATOR node ${CMAKE_CURRENT_LIST_DIR}/../tests/web/run_wasi.mjs)
