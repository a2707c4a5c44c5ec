# Read by cpack as it packages a cross-build with the window: dpkg-shlibdeps,
# which cpack runs, looks the programs' libraries up for the architecture
# DEB_HOST_ARCH names, in the target's multiarch folders.
set(ENV{DEB_HOST_ARCH} "${PELVORA_CPACK_HOST_ARCH}")
