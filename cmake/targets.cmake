# Helpers that keep each folder's CMakeLists.txt to a few lines.

# A static library of every source below the current folder but a main.cpp. Headers are included by
# their path from the top of the project.
function(brightmere_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC fmt::fmt nlohmann_json::nlohmann_json ${ARGN})
endfunction()

# A test program of every source below the current folder. CTest runs each test in a process of its
# own, which keeps static state apart.
function(brightmere_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE BRIGHTMERE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A program's own main.cpp names the resets that give each of its tests a fresh world.
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest ${ARGN})
  else()
    target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main ${ARGN})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
