# cpack -G DEB: the Debian packages' own settings. Included by the top-level
# CMakeLists.txt before include(CPack); other generators keep theirs apart.
set(CPACK_PACKAGE_CONTACT "Pelvora kódok karbantartói <karbantartok@pelvora.hu>")
# Two packages from one source, one per install component: the command line
# needs only the C and C++ libraries, so it comes apart from the window and
# its Qt.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL decode)
if(PELVORA_WINDOW)
    list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_PACKAGE_SOURCE ${CPACK_PACKAGE_NAME})
set(CPACK_DEBIAN_DECODE_PACKAGE_NAME pelvora-decode)
set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME pelvora)
# The first line of each is the summary, the rest the long description. An
# empty CPACK_PACKAGE_DESCRIPTION_SUMMARY keeps CPack from putting a summary
# of its own, one for both, above each.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEBIAN_DECODE_DESCRIPTION [=[decoder of SMD electrolytic capacitor markings, command line
pelvora-decode reads the four-character marking printed on SMD electrolytic
capacitors: a voltage letter, two significant digits and an exponent digit.
It prints the capacitance (in pF, nF, µF or mF) and the rated voltage, for
markings given as arguments or a whole file of them on standard input, and
finds the marking for a capacitance and voltage (--encode). Its messages
are in Hungarian.
.
The window that does the same is in the package pelvora.]=])
set(CPACK_DEBIAN_WINDOW_DESCRIPTION [=[decoder of SMD electrolytic capacitor markings, window
Pelvora kódok reads the four-character marking printed on SMD electrolytic
capacitors: a voltage letter, two significant digits and an exponent digit.
The marking is picked from four menus, character by character, and the
window shows the capacitance (in pF, nF, µF or mF) and the rated voltage,
above a chart that explains the code. The interface is in Hungarian.
.
The command pelvora-decode, which does the same on the command line, is in
the package pelvora-decode.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross-build's packages are for the target's architecture. The command
# line's dependencies come from its toolchain file: dpkg-shlibdeps knows
# only the libraries of this machine's architecture. A build with the window
# has the target's libraries installed (multiarch), and dpkg-shlibdeps reads
# them when told the architecture (cpack_cross.cmake, run by cpack).
if(CMAKE_CROSSCOMPILING AND PELVORA_DEBIAN_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${PELVORA_DEBIAN_ARCH})
    if(PELVORA_WINDOW)
        set(PELVORA_CPACK_HOST_ARCH ${PELVORA_DEBIAN_ARCH})
        set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_cross.cmake)
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
        set(CPACK_DEBIAN_DECODE_PACKAGE_DEPENDS "${PELVORA_DEBIAN_DEPENDS}")
    endif()
endif()
# Stripped programs, their debug symbols in a -dbgsym package each (a .ddeb
# beside each .deb). CPack strips them itself then: CPACK_STRIP_FILES would
# strip first and leave no symbols to keep.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_dbgsym.cmake)
# The window's face; its libraries, Qt's X11 plugin among them (libqt6gui6),
# come from shlibdeps. Native Wayland is recommended, not required: without
# it Qt runs through XWayland, and an X11-only desktop needs no Wayland. The
# window never runs pelvora-decode, so it does not depend on its package.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-wayland")
