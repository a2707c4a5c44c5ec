# Cross-build for Debian's arm64 with Debian's g++-aarch64-linux-gnu, tested under
# qemu-aarch64 (see linux_cross.cmake):
#   cmake --preset arm64
set(PELVORA_CROSS_TRIPLE aarch64-linux-gnu)
set(PELVORA_CROSS_PROCESSOR aarch64)
set(PELVORA_CROSS_QEMU qemu-aarch64)
set(PELVORA_DEBIAN_ARCH arm64)
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
