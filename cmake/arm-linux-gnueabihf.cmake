# Cross-build for Debian's armhf with Debian's g++-arm-linux-gnueabihf, tested under
# qemu-arm (see linux_cross.cmake):
#   cmake --preset armhf
set(PELVORA_CROSS_TRIPLE arm-linux-gnueabihf)
set(PELVORA_CROSS_PROCESSOR arm)
set(PELVORA_CROSS_QEMU qemu-arm)
set(PELVORA_DEBIAN_ARCH armhf)
# the command line's dependencies (this machine's dpkg-shlibdeps knows only
# amd64's libraries): libgcc-s1's version from the symbols file of Debian's
# armhf cross libgcc, libc6's and libstdc++6's from the newest symbol
# versions the program needs (GLIBC_2.34, GLIBCXX_3.4.29), as on arm64
set(PELVORA_DEBIAN_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.5), libstdc++6 (>= 11)")
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
