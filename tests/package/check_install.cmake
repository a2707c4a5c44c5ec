# cmake -DBUILD=dir -DPREFIX=dir -DAPP_ID=id -DICON_SIZES=list -DWINDOW=ON|OFF -P check_install.cmake
# Installs the build into a fresh prefix and checks the standard layout, and
# the component "decode" (the command line's package) alone.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
set(expected
    bin/pelvora-decode
    share/man/man1/pelvora-decode.1.gz
    share/man/hu/man1/pelvora-decode.1.gz
    share/bash-completion/completions/pelvora-decode
    share/doc/pelvora-decode/copyright
    share/doc/pelvora-decode/changelog.gz)
set(programs pelvora-decode)
if(WINDOW)
    list(APPEND programs pelvora)
    list(APPEND expected
        bin/pelvora
        share/doc/pelvora/copyright
        share/doc/pelvora/changelog.gz
        share/man/man1/pelvora.1.gz
        share/man/hu/man1/pelvora.1.gz
        share/applications/${APP_ID}.desktop
        share/metainfo/${APP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${APP_ID}.svg)
    foreach(px IN LISTS ICON_SIZES)
        list(APPEND expected share/icons/hicolor/${px}x${px}/apps/${APP_ID}.png)
    endforeach()
endif()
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
# the command line alone, as its package holds it
set(decode_prefix ${PREFIX}-decode)
file(REMOVE_RECURSE ${decode_prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${decode_prefix} --component decode
    RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install --component decode failed: ${status}")
endif()
file(GLOB_RECURSE decode_installed RELATIVE ${decode_prefix} ${decode_prefix}/*)
list(SORT decode_installed)
set(decode_expected ${expected})
list(FILTER decode_expected INCLUDE REGEX "pelvora-decode")
if(NOT decode_installed STREQUAL decode_expected)
    message(FATAL_ERROR "the component decode installs:\n  ${decode_installed}\nexpected:\n  ${decode_expected}")
endif()
file(REMOVE_RECURSE ${decode_prefix})
# no run path: the system's libraries, never the current directory's
foreach(program IN LISTS programs)
    foreach(tree ${PREFIX}/bin ${BUILD}/bin)
        file(READ_ELF ${tree}/${program} RUNPATH runpath RPATH rpath)
        if(runpath OR rpath)
            message(FATAL_ERROR "${tree}/${program} has a run path: '${runpath}${rpath}'")
        endif()
    endforeach()
endforeach()
# the desktop entry starts what was installed
if(WINDOW)
    file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop exec REGEX "^Exec=")
    if(NOT exec STREQUAL "Exec=pelvora")
        message(FATAL_ERROR "unexpected ${exec}")
    endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
