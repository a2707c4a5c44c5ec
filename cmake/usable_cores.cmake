# pelvora_usable_cores(VAR): the number of cores this process may run on, as
# taskset or a container's CPU set allows, rather than the machine's (nproc
# reads the affinity; CMake's host information counts every core).
function(pelvora_usable_cores var)
    execute_process(COMMAND nproc OUTPUT_VARIABLE cores OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT cores MATCHES "^[1-9][0-9]*$")
        cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    endif()
    set(${var} ${cores} PARENT_SCOPE)
endfunction()

# pelvora_compile_jobs(VAR CORES MEMORY_MIB): how many compilers may run at
# once with CORES cores and MEMORY_MIB of memory free: one a core, but no
# more than the memory holds (the window's precompiled header takes about
# 560 MiB to compile), and at least one.
function(pelvora_compile_jobs var cores memory)
    math(EXPR fit "${memory} / 640")
    if(fit LESS 1)
        set(fit 1)
    endif()
    if(fit GREATER cores)
        set(fit ${cores})
    endif()
    set(${var} ${fit} PARENT_SCOPE)
endfunction()
