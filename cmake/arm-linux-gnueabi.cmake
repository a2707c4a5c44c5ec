# Cross-build for Debian's armel with Debian's g++-arm-linux-gnueabi, for the
# boards armhf's ARMv7 code cannot run on (the Raspberry Pi Zero and Pi 1,
# ARMv6), tested under qemu-arm as their core, the ARM1176 (see linux_cross.cmake):
#   cmake --preset armel
set(PELVORA_CROSS_TRIPLE arm-linux-gnueabi)
set(PELVORA_CROSS_PROCESSOR arm)
set(PELVORA_CROSS_QEMU qemu-arm)
set(PELVORA_CROSS_QEMU_OPTIONS -cpu arm1176)
set(PELVORA_DEBIAN_ARCH armel)
# the command line's dependencies, as for armhf
set(PELVORA_DEBIAN_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.5), libstdc++6 (>= 11)")
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
