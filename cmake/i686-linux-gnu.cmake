# Cross-build for Debian's i386 with Debian's g++-i686-linux-gnu, tested under
# qemu-i386 (see linux_cross.cmake):
#   cmake --preset i386
set(PELVORA_CROSS_TRIPLE i686-linux-gnu)
set(PELVORA_CROSS_PROCESSOR i686)
set(PELVORA_CROSS_QEMU qemu-i386)
set(PELVORA_DEBIAN_ARCH i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
