# Cross-build for Debian's ppc64el with Debian's g++-powerpc64le-linux-gnu, tested under
# qemu-ppc64le (see linux_cross.cmake):
#   cmake --preset ppc64el
set(PELVORA_CROSS_TRIPLE powerpc64le-linux-gnu)
set(PELVORA_CROSS_PROCESSOR ppc64le)
set(PELVORA_CROSS_QEMU qemu-ppc64le)
set(PELVORA_DEBIAN_ARCH ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux_cross.cmake)
