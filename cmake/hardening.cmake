# What Debian's dpkg-buildflags gives a package with hardening=+all (stack
# protector, _FORTIFY_SOURCE, format checks, -z relro -z now), plus the
# stack-clash and control-flow protection newer Debian releases add by
# default, each where the architecture has it: -fcf-protection on x86 only
# (the other compilers refuse it), -mbranch-protection=standard on arm64
# (pointer authentication and branch targets), neither on armhf, ppc64el and
# s390x. For every Linux build: the sanitizer and fuzz builds keep working
# with them. They are ELF linker and glibc options; another platform brings
# its own.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    add_compile_options(-fstack-protector-strong -fstack-clash-protection
        -Wformat -Werror=format-security -Wdate-time)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$")
        add_compile_options(-fcf-protection)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
        add_compile_options(-mbranch-protection=standard)
    endif()
    # _FORTIFY_SOURCE works only with optimisation (and warns without it)
    add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
    add_link_options(LINKER:-z,relro LINKER:-z,now)
    # Our code carries the control-flow marks (-fcf-protection), but Debian
    # 12's C start files do not, so the linker would drop the program's IBT
    # and SHSTK property; say it for the program. Debian 12's kernel and C
    # library enforce neither, and a loader that does checks every loaded
    # library's mark too.
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i[3-6]86)$" AND NOT PELVORA_SANITIZE)
        add_link_options(LINKER:-z,ibt LINKER:-z,shstk)
    endif()
    # On arm64 the same holds for branch targets (BTI): Debian 12's start
    # files carry no BTI note, so the linker drops the program's and BTI is
    # not enforced; forcing it (-z force-bti) makes the start files' own
    # code fault. Pointer authentication needs no note and works.
endif()

# No build path in the binaries or their debug symbols, so that two builds of
# one commit in different folders give the same bytes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
