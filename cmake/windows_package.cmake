# cpack -G ZIP in the Windows build: pelvora-decode.exe alone, linked
# statically, so unpacking the archive anywhere is the whole installation.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME pelvora-decode-${PROJECT_VERSION}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# bin\pelvora-decode.exe in the archive, not the Debian package's /usr
set(CPACK_PACKAGING_INSTALL_PREFIX "")
