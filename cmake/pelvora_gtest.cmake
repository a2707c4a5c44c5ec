# A GoogleTest program's cases, each a test of its own; under Wine the program
# is one test, run once: every Wine process takes a good part of a second to
# start, and its output names each case that failed.
function(pelvora_gtest target)
    # not PARSE_ARGV, which would keep an environment of several variables as one
    cmake_parse_arguments(arg "" "" "ENVIRONMENT" ${ARGN})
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
