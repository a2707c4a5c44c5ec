# Cross-build for Debian's armhf with Debian's g++-arm-linux-gnueabihf, tested under
# qemu-arm (see linux_cross.cmake):
#   cmake --preset armhf
set(PELVORA_CROSS_TRIPLE arm-linux-gnueabihf)
set(PELVORA_CROSS_PROCESSOR arm)
set(PELVORA_CROSS_QEMU qemu-arm)
set(PELVORA_DEBIAN_ARCH armhf)
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
