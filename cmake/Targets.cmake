# Sanitizers apply to the game and its tests, but not to the baker, which should stay fast in every build.
add_library(sanitizers INTERFACE)
if(TESSARIND_SANITIZE)
    set(sanitize -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(sanitizers INTERFACE ${sanitize})
    target_compile_definitions(sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(sanitizers INTERFACE ${sanitize})
endif()
if(TESSARIND_FUZZ)
    target_compile_options(sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# Release builds take their memory from a well-kept allocator library. Builds with the sanitizers keep the system's,
# so that the sanitizers see every object.
if(TESSARIND_SANITIZE)
    set(TESSARIND_ALLOCATOR system)
else()
    set(TESSARIND_ALLOCATOR mimalloc CACHE STRING "Where the programs' memory comes from: mimalloc, or system to compare")
endif()

# Sets `out` to every C++ source under the given folders.
function(tessarind_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the game. Classes enter the factory from their own source files, and nothing else may name them,
# so the linker is told to keep the whole archive.
function(tessarind_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;USES;PRECOMPILE" ${ARGN})
    tessarind_sources(sources ${layer_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC sanitizers ${layer_USES})
    target_link_options(${name} INTERFACE "LINKER:--whole-archive,$<TARGET_FILE:${name}>,--no-whole-archive")
    if(layer_PRECOMPILE)
        target_precompile_headers(${name} PRIVATE ${layer_PRECOMPILE})
    endif()
endfunction()

# A test program made of every source under the given folders.
function(tessarind_tests name)
    cmake_parse_arguments(tests "" "" "FOLDERS;USES;PRECOMPILE" ${ARGN})
    tessarind_sources(sources ${tests_FOLDERS})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE sanitizers ${tests_USES} GTest::gmock_main)
    # What is tested is built as the preset says. Optimising the tests themselves takes far longer than it saves.
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h> ${tests_PRECOMPILE})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

include(GoogleTest)
