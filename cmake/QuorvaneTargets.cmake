# Shared settings for every Quorvane target.

option(QUORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(quorvane_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${QUORVANE_WARNINGS_AS_ERRORS}>:/WX>)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-qual -Wformat=2
      -Wimplicit-fallthrough -Wmissing-declarations
      $<$<BOOL:${QUORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
  endif()
endfunction()

# quorvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [ENVIRONMENT <k=v...>]
#                   [RESOURCE_LOCK <name>] [OWN_MAIN] [NO_DISCOVERY])
# One GoogleTest executable, registered with CTest test by test. OWN_MAIN:
# the sources bring their own main() (to set up an application object, say).
# RESOURCE_LOCK: its tests run one at a time with every other test that
# names the same resource (the keyboard focus of a shared display, say).
# NO_DISCOVERY: the caller registers its runs instead (one per scale, say,
# each with variables of its own: CMake 3.25 passes a discovered test only
# the first variable of ENVIRONMENT).
function(quorvane_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OWN_MAIN;NO_DISCOVERY" "RESOURCE_LOCK" "SOURCES;LIBRARIES;ENVIRONMENT")
  add_executable(${name} ${ARG_SOURCES})
  quorvane_warnings(${name})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  endif()
  if(ARG_NO_DISCOVERY)
    return()
  endif()
  set(lock)
  if(ARG_RESOURCE_LOCK)
    set(lock RESOURCE_LOCK ${ARG_RESOURCE_LOCK})
  endif()
  # An empty ENVIRONMENT would be lost on the way and take the next
  # property's name for its value.
  if(ARG_ENVIRONMENT)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" ${lock})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${lock})
  endif()
endfunction()
