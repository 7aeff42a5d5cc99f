# One library per layer folder. Sources are globbed so that adding a file needs no CMake edit.
set(QORV_WARNINGS -Wall -Wextra -Wpedantic)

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

# What every test program shares, compiled once: tests/support/. Only its source-folder lookup knows
# where the clone lies, so the test sources themselves compile alike in every clone.
function(qorv_test_support)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(qorv_test_support STATIC ${sources})
  target_include_directories(qorv_test_support PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(qorv_test_support PRIVATE ${QORV_WARNINGS})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/SourceDir.cpp PROPERTIES
    COMPILE_DEFINITIONS QORV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# A test program made of every .cpp under one tests/ folder.
function(qorv_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${QORV_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} qorv_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QORV_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
