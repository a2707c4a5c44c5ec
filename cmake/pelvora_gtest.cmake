# A GoogleTest program's cases, each a test of its own; under Wine the program
# is one test, run once: every Wine process takes a good part of a second to
# start, and its output names each case that failed.
function(pelvora_gtest target)
    # not PARSE_ARGV, which would keep an environment of several variables as one
    cmake_parse_arguments(arg "NO_SHARED_HEADER" "" "ENVIRONMENT" ${ARGN})
    # GoogleTest's header takes about a second and a half to read in each
    # test file, and the programs of one build share it read once (the
    # compiler refuses a header read with other settings: -Winvalid-pch).
    # Clang, the web build's, takes none made with other definitions.
    # NO_SHARED_HEADER: a program whose files GCC 12 then wrongly finds
    # writing a string out of bounds (-Warray-bounds, in its inlined copies).
    if(NOT PELVORA_WEB AND NOT arg_NO_SHARED_HEADER)
        get_property(first GLOBAL PROPERTY pelvora_gtest_header_target)
        if(first)
            target_precompile_headers(${target} REUSE_FROM ${first})
        else()
            target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
            set_property(GLOBAL PROPERTY pelvora_gtest_header_target ${target})
        endif()
    endif()
    if(WIN32)
        add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
        set_tests_properties(${target} PROPERTIES LABELS ${PELVORA_UNIT_LABEL} ENVIRONMENT "${arg_ENVIRONMENT}"
            FIXTURES_REQUIRED wine_session)
    else()
        # an empty ENVIRONMENT would take LABELS as its value
        set(properties LABELS ${PELVORA_UNIT_LABEL})
        if(arg_ENVIRONMENT)
            list(APPEND properties ENVIRONMENT "${arg_ENVIRONMENT}")
        endif()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
    endif()
endfunction()
