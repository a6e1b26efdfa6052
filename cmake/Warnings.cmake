# Shared compile settings for every target of the project.
add_library(qb_settings INTERFACE)
target_compile_options(qb_settings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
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
