# Shared settings for every target of the project.

# Warnings for our own code; CI turns them into errors.
function(cuberun_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  # Local shadowing only: shadowing a member in a constructor parameter is a
  # common, harmless idiom. Clang spells the flag differently.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  else()
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  endif()
  if(CUBERUN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# A module library of one layer (engine_core, framework_scene, ...). The
# layer's aggregate target links every module, so callers link `engine`,
# `framework` or `game` and never a module by name.
function(cuberun_module layer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(target ${layer}_${name})
  add_library(${target} STATIC ${ARG_SOURCES})
  cuberun_target_defaults(${target})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  target_link_libraries(${layer} INTERFACE ${target})
endfunction()

# One GoogleTest executable, registered with CTest. Tests run from the build
# tree with the resource folder and a private temporary folder per test.
function(cuberun_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  cuberun_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Shared test helpers live in tests/support/ and are included as
  # "tests/support/...".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    CUBERUN_RESOURCE_DIR="${CUBERUN_RESOURCE_DIR}"
    CUBERUN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    CUBERUN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
endfunction()

# One Google Benchmark executable.
function(cuberun_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  cuberun_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE CUBERUN_RESOURCE_DIR="${CUBERUN_RESOURCE_DIR}")
endfunction()

# Adds every listed sub-folder. A listed folder without a CMakeLists.txt is
# an error: a misspelt or deleted module must not vanish from the build.
macro(cuberun_subdirectories)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "cuberun_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endmacro()
