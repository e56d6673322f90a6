# -DBENDWRIGHT_SANITIZE=address,undefined builds everything (program, tests, benchmarks) with the
# sanitizers listed. Undefined behaviour aborts instead of printing and going on, so a test fails.
set(BENDWRIGHT_SANITIZE "" CACHE STRING "Sanitizers to build with, e.g. address,undefined (empty: none)")
if(BENDWRIGHT_SANITIZE)
    set(bw_sanitize_flags -fsanitize=${BENDWRIGHT_SANITIZE} -fno-omit-frame-pointer)
    if(BENDWRIGHT_SANITIZE MATCHES "undefined")
        list(APPEND bw_sanitize_flags -fno-sanitize-recover=undefined)
    endif()
    add_compile_options(${bw_sanitize_flags})
    add_link_options(${bw_sanitize_flags})
    message(STATUS "Sanitizers: ${BENDWRIGHT_SANITIZE}")
endif()
