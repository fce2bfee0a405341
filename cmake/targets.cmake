# The three kinds of target. Each is made of every .cpp file at or below the calling folder, unless it is given
#   FOLDERS  the subfolders to take instead,
#   SOURCES  the files to take instead, or
#   EXCLUDE  a pattern of paths to leave out.
# USES names what it links to.

function(_tovrenhal_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${name}.h)
endfunction()

_tovrenhal_precompiled_header(precompiled)
if(TOVRENHAL_TESTS)
    _tovrenhal_precompiled_header(precompiled_tests)
endif()
add_library(sanitizer_options OBJECT ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)

function(_tovrenhal_fill target precompiled)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;SOURCES;USES" ${ARGN})
    if(NOT arg_SOURCES AND NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    foreach(folder IN LISTS arg_FOLDERS)
        get_filename_component(folder ${folder} ABSOLUTE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
        list(APPEND arg_SOURCES ${found})
    endforeach()
    if(arg_EXCLUDE)
        list(FILTER arg_SOURCES EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    target_precompile_headers(${target} REUSE_FROM ${precompiled})
endfunction()

function(tovrenhal_library name)
    add_library(${name} STATIC)
    _tovrenhal_fill(${name} precompiled ${ARGN})
endfunction()

function(tovrenhal_program name)
    add_executable(${name})
    _tovrenhal_fill(${name} precompiled ${ARGN})
    target_link_libraries(${name} PRIVATE sanitizer_options)
endfunction()

# A library of fixtures that several test programs share.
function(tovrenhal_test_library name)
    add_library(${name} STATIC)
    _tovrenhal_fill(${name} precompiled_tests ${ARGN})
    target_link_libraries(${name} PUBLIC GTest::gmock GTest::gtest)
endfunction()

# The program `test-<folder name>`. Each of its tests runs in a process of its own, under the given label.
function(tovrenhal_test label)
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(name test-${folder})
    add_executable(${name})
    _tovrenhal_fill(${name} precompiled_tests ${ARGN})
    target_link_libraries(${name} PRIVATE test_main sanitizer_options)
    add_dependencies(${name} shared_files)
    gtest_discover_tests(${name} TEST_PREFIX ${label}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTIES LABELS ${label} TIMEOUT 900)
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt, looking inside those that have none.
function(tovrenhal_add_subfolders)
    file(GLOB files CONFIGURE_DEPENDS */CMakeLists.txt)
    file(GLOB nested CONFIGURE_DEPENDS */*/CMakeLists.txt)
    foreach(file IN LISTS nested)
        get_filename_component(outer ${file}/../../CMakeLists.txt ABSOLUTE)
        if(NOT EXISTS ${outer})
            list(APPEND files ${file})
        endif()
    endforeach()
    foreach(file IN LISTS files)
        get_filename_component(folder ${file} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()
