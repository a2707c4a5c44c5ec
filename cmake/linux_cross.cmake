# What the Linux cross-builds share; each toolchain file beside this one sets
# PELVORA_CROSS_TRIPLE (Debian's name of the compilers and of the folder under
# /usr that holds the target's C and C++ libraries), PELVORA_CROSS_PROCESSOR
# PELVORA_CROSS_QEMU (the qemu-user program for it) and PELVORA_DEBIAN_ARCH
# (Debian's name of the architecture, for the packages), and may set
# PELVORA_CROSS_QEMU_OPTIONS, then includes this.
# The tests run under qemu-user with the target's libraries: no binfmt
# registration is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${PELVORA_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${PELVORA_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${PELVORA_CROSS_TRIPLE}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${PELVORA_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The window takes the target's own Qt, libjpeg and libX11 from Debian's
# multiarch packages (`dpkg --add-architecture`, scripts/packages-cross.txt),
# in /usr/lib/TRIPLE, and this machine's moc and rcc. Without it: decoder,
# model and command line.
set(PELVORA_WINDOW OFF CACHE BOOL "Build the Qt window")
if(PELVORA_WINDOW)
    set(CMAKE_LIBRARY_ARCHITECTURE ${PELVORA_CROSS_TRIPLE})
    list(APPEND CMAKE_FIND_ROOT_PATH /)
    set(QT_HOST_PATH /usr)
endif()

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/${PELVORA_CROSS_QEMU} ${PELVORA_CROSS_QEMU_OPTIONS} -L /usr/${PELVORA_CROSS_TRIPLE})
