# cpack -G DEB: the Debian package's own settings. Included by the top-level
# CMakeLists.txt before include(CPack); other generators keep theirs apart.
set(CPACK_PACKAGE_CONTACT "Pelvora kódok karbantartói <karbantartok@pelvora.hu>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "decoder of SMD electrolytic capacitor markings")
set(CPACK_PACKAGE_DESCRIPTION [=[Pelvora kódok reads the four-character marking printed on SMD electrolytic
capacitors: a voltage letter, two significant digits and an exponent digit.
The marking is picked from four menus, character by character, and the
window shows the capacitance (in pF, nF, µF or mF) and the rated voltage,
beside a chart that explains the code. The interface is in Hungarian.
.
pelvora-decode does the same on the command line, for markings given as
arguments or a whole file of them on standard input, and finds the marking
for a capacitance and voltage (--encode).]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped programs, their debug symbols in the pelvora-dbgsym package (a
# .ddeb beside the .deb). CPack strips them itself then: CPACK_STRIP_FILES
# would strip first and leave no symbols to keep.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_dbgsym.cmake)
if(PELVORA_WINDOW)
    # The window's face; its libraries, Qt's X11 plugin among them (libqt6gui6),
    # come from shlibdeps. Native Wayland is recommended, not required: without
    # it Qt runs through XWayland, and an X11-only desktop needs no Wayland.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
endif()
