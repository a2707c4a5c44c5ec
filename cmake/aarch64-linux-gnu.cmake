# Cross-build for Debian's arm64 with Debian's g++-aarch64-linux-gnu, tested under
# qemu-aarch64 (see linux_cross.cmake):
#   cmake --preset arm64
set(PELVORA_CROSS_TRIPLE aarch64-linux-gnu)
set(PELVORA_CROSS_PROCESSOR aarch64)
set(PELVORA_CROSS_QEMU qemu-aarch64)
# Pointer authentication (-mbranch-protection) signs every return address;
# qemu's own cheap signature instead of the architecture's QARMA cipher runs
# the tests about five times faster, and checks the same
set(PELVORA_CROSS_QEMU_OPTIONS -cpu max,pauth-impdef=on)
set(PELVORA_DEBIAN_ARCH arm64)
# the command line's dependencies, as dpkg-shlibdeps gives them in an arm64
# Debian 12 (this machine's knows only amd64's libraries)
set(PELVORA_DEBIAN_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 4.5), libstdc++6 (>= 11)")
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
