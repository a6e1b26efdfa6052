# Shared compile settings for every target of the project.
add_library(qb_settings INTERFACE)
target_compile_options(qb_settings INTERFACE -Wall -Wextra -Wpedantic
    $<IF:$<CXX_COMPILER_ID:GNU>,-Wshadow=local,-Wshadow-uncaptured-local>
    # The battle simulation must not depend on whether the CPU fuses multiply-add.
    -ffp-contract=off)
if(QB_WERROR)
    target_compile_options(qb_settings INTERFACE -Werror)
endif()
if(QB_SANITIZE)
    target_compile_options(qb_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined)
    target_link_options(qb_settings INTERFACE -fsanitize=address,undefined)
endif()
if(QB_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QB_FUZZ needs clang (CXX=clang++-19)")
    endif()
    # Every library is instrumented for coverage; only the harnesses link the fuzzer's main.
    target_compile_options(qb_settings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        # libstdc++ 12's stable_sort calls a function clang 19 marks deprecated.
        -Wno-deprecated-declarations)
    target_link_options(qb_settings INTERFACE -fsanitize=address,undefined)
endif()
