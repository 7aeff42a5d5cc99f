# One library per layer folder. Sources are globbed so that adding a file needs no CMake edit.
set(QORV_WARNINGS -Wall -Wextra -Wpedantic)

# The development flag (QORV_DEVELOPMENT_BUILD), only where it is read: the core layer's one source
# that holds the process's flag (IsDevelopmentBuild), the developer tools, the program and the tests.
# Every other source compiles alike in a development and a release build, so the trees share their
# compiler-cache hits.
function(qorv_development_flag name)
  if(QORV_DEVELOPMENT_BUILD)
    target_compile_definitions(${name} PRIVATE QORV_DEVELOPMENT_BUILD)
  endif()
endfunction()

function(qorv_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(kind ${name} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${QORV_WARNINGS})
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  endif()
endfunction()

# The headers every test source reads, precompiled once.
set(QORV_TEST_PCH <gtest/gtest.h> <gmock/gmock.h> <string> <vector> <memory> <functional>)

# How test sources compile: with warnings, and without optimisation. They are mostly assertions, and
# optimising them took half of their compile time; the layers they test keep the build's own level.
function(qorv_test_options name)
  target_compile_options(${name} PRIVATE ${QORV_WARNINGS} -O0)
  if(CMAKE_CXX_COMPILER_LAUNCHER)
    # The compiler cache can only see through a precompiled header passed this way.
    target_compile_options(${name} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# What every test program shares, compiled once: tests/support/. Only its source-folder lookup knows
# where the clone lies, so the test sources themselves compile alike in every clone.
function(qorv_test_support)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(qorv_test_support STATIC ${sources})
  target_include_directories(qorv_test_support PUBLIC ${CMAKE_SOURCE_DIR})
  # The engine's and the test framework's definitions come with it (every test program links both), so
  # the precompiled header is built with the flags of the sources that read it.
  target_link_libraries(qorv_test_support PUBLIC engine GTest::gtest GTest::gmock)
  qorv_test_options(qorv_test_support)
  qorv_development_flag(qorv_test_support)
  # The test framework's headers, parsed once for every test program (they reuse this one).
  target_precompile_headers(qorv_test_support PRIVATE ${QORV_TEST_PCH})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/SourceDir.cpp PROPERTIES
    COMPILE_DEFINITIONS QORV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# A test program made of every .cpp under one tests/ folder:
#   qorv_tests(NAME DIR [RELEASE_FLAVOUR] [PREFIX P] LIBS...)
# Its tests are named by CTest as GoogleTest names them, after the prefix when one is given. A
# release-flavour program compiles its sources without the development flag.
function(qorv_tests name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RELEASE_FLAVOUR" "PREFIX" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  qorv_test_options(${name})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} qorv_test_support GTest::gtest GTest::gmock
                        GTest::gtest_main)
  if(arg_RELEASE_FLAVOUR)
    target_precompile_headers(${name} PRIVATE ${QORV_TEST_PCH})
  else()
    qorv_development_flag(${name})
    target_precompile_headers(${name} REUSE_FROM qorv_test_support)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${arg_PREFIX}"
    PROPERTIES ENVIRONMENT "QORV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
