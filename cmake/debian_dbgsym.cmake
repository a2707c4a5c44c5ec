# Run by CPack after it made the packages (CPACK_POST_BUILD_SCRIPTS). CPack
# 3.25 writes the debug package's md5sums with the build's absolute paths, so
# that dpkg cannot check it and no two builds agree, and gives it no
# documentation. Rebuild it as debhelper makes one: its doc folder a link to
# that of the package it depends on exactly.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(tree ${package}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${package} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${tree}/DEBIAN/control control)
    string(REGEX MATCH "\nDepends: ([^ ]+) \\(= " _ "${control}")
    set(main ${CMAKE_MATCH_1})
    string(REGEX MATCH "\nPackage: ([^\n]+)" _ "${control}")
    set(name ${CMAKE_MATCH_1})
    if(NOT main OR NOT name OR NOT control MATCHES "\nAuto-Built-Package: debug-symbols")
        message(FATAL_ERROR "not the debug package of one package: ${control}")
    endif()
    file(MAKE_DIRECTORY ${tree}/usr/share/doc)
    file(CREATE_LINK ${main} ${tree}/usr/share/doc/${name} SYMBOLIC)

    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
    list(FILTER files EXCLUDE REGEX "^DEBIAN/")
    list(SORT files)
    set(md5sums "")
    foreach(file IN LISTS files)
        if(IS_SYMLINK ${tree}/${file})
            continue()
        endif()
        file(MD5 ${tree}/${file} sum)
        string(APPEND md5sums "${sum}  ${file}\n")
    endforeach()
    file(WRITE ${tree}/DEBIAN/md5sums "${md5sums}")

    # the same time stamps and modes whoever builds it
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(stamp "@$ENV{SOURCE_DATE_EPOCH}")
    else()
        string(TIMESTAMP stamp "@%s" UTC)
    endif()
    execute_process(COMMAND find ${tree} -exec touch -h -d ${stamp} {} + COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND chmod -R u=rwX,go=rX ${tree} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${tree} ${package}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
