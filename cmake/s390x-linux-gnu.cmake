# Cross-build for Debian's s390x with Debian's g++-s390x-linux-gnu, tested under
# qemu-s390x (see linux_cross.cmake):
#   cmake --preset s390x
set(PELVORA_CROSS_TRIPLE s390x-linux-gnu)
set(PELVORA_CROSS_PROCESSOR s390x)
set(PELVORA_CROSS_QEMU qemu-s390x)
set(PELVORA_DEBIAN_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
