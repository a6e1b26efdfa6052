# Helpers that turn a folder into a target, so adding a source file never needs a CMake edit.

# qb_sources(<out-var> <dir>...): every .cpp below the given folders.
function(qb_sources out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
        list(APPEND files ${found})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# qb_test_suite(<name> <dir> <libs>...): one GoogleTest executable per test folder.
function(qb_test_suite name dir)
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT srcs)
        return()
    endif()
    add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/Tests/Support/TestMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} qb_test_support GTest::gtest GTest::gmock)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        # Tests that only mean something on real hardware skip themselves under the emulator.
        target_compile_definitions(${name} PRIVATE QB_TESTS_EMULATED=1)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# qb_library(<name> DIRS <dir>... [EXCLUDE <regex>] LIBS <lib>...): a static library of the
# folders' sources; an interface library while the folders hold no source yet.
function(qb_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;LIBS" ${ARGN})
    qb_sources(srcs ${ARG_DIRS})
    if(ARG_EXCLUDE)
        list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(srcs)
        add_library(${name} STATIC ${srcs})
        set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS} qb_settings)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS} qb_settings)
    endif()
endfunction()
