# One folder is one target, made of every source file below it.

function(tintaro_sources out)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tintaro_library(<name> [PUBLIC <library>...] [PRIVATE <library>...])
# Its headers are included by their path from the folder's parent: "game/core/app_loader.h".
function(tintaro_library name)
  tintaro_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} ${ARGN})
endfunction()

# tintaro_tests(<name> <library>...)
function(tintaro_tests name)
  tintaro_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE GTest::gmock_main ${ARGN})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# Adds each folder of the current one that has a CMakeLists.txt.
function(tintaro_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
