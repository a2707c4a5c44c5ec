# cmake -DBUILD=dir -DPREFIX=dir -P check_install.cmake
# Installs the build into a fresh prefix and checks the standard layout.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(expected
    bin/pelvora
    bin/pelvora-decode
    share/applications/hu.pelvora.kodok.desktop
    share/metainfo/hu.pelvora.kodok.metainfo.xml
    share/icons/hicolor/32x32/apps/hu.pelvora.kodok.png
    share/icons/hicolor/128x128/apps/hu.pelvora.kodok.png)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
list(SORT expected)
if(NOT installed STREQUAL expected)
    message(FATAL_ERROR "installed files differ:\n  ${installed}\nexpected:\n  ${expected}")
endif()
# no run path: the system's libraries, never the current directory's
foreach(program pelvora pelvora-decode)
    foreach(tree ${PREFIX}/bin ${BUILD}/bin)
        file(READ_ELF ${tree}/${program} RUNPATH runpath RPATH rpath)
        if(runpath OR rpath)
            message(FATAL_ERROR "${tree}/${program} has a run path: '${runpath}${rpath}'")
        endif()
    endforeach()
endforeach()
# the desktop entry starts what was installed
file(STRINGS ${PREFIX}/share/applications/hu.pelvora.kodok.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=pelvora")
    message(FATAL_ERROR "unexpected ${exec}")
endif()
file(REMOVE_RECURSE ${PREFIX})
