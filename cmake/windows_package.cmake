# The Windows build's two packages, both of stripped, statically linked
# programs that need only Windows' own DLLs:
#   cpack -G ZIP             pelvora-VERSION-win64.zip, the portable folder:
#                            unpacking it anywhere is the whole installation
#   target windows_installer pelvora-VERSION-setup.exe, built by NSIS: a
#                            per-user install with a Start-menu shortcut and
#                            an entry in "Apps & features"
set(PELVORA_INSTALLER ${PROJECT_BINARY_DIR}/pelvora-${PROJECT_VERSION}-setup.exe)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME pelvora-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
# the programs beside their read-me in the archive's one folder, not in a /usr tree
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CMAKE_INSTALL_BINDIR .)

# what a Windows user reads: Hungarian, in UTF-8 with a byte-order mark and
# CRLF line ends, as Notepad and the installer's licence page take it
string(ASCII 239 187 191 utf8_bom)
foreach(text OLVASSEL.txt LICENC.txt)
    set(source ${PROJECT_SOURCE_DIR}/resources/windows/${text})
    file(READ ${source} content)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package/${text} CONTENT "${utf8_bom}${content}"
        @ONLY NEWLINE_STYLE CRLF)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${PROJECT_BINARY_DIR}/package/${text} DESTINATION .)
endforeach()

# what both programs' resource scripts take in: the icon and the facts of
# their version information; the installer and uninstaller say the same
set(PELVORA_COPYRIGHT "Copyright 2026 ${CPACK_PACKAGE_VENDOR}")
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/version_info.h.in ${PROJECT_BINARY_DIR}/windows/version_info.h
    @ONLY)
set(PELVORA_WINDOWS_RESOURCE_INCLUDES ${PROJECT_BINARY_DIR}/windows ${PROJECT_SOURCE_DIR}/resources/windows)
set(PELVORA_WINDOWS_RESOURCE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/pelvora.ico
    ${PROJECT_SOURCE_DIR}/resources/windows/version_info.rc ${PROJECT_BINARY_DIR}/windows/version_info.h)
