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

# quorvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [ENVIRONMENT <k=v...>] [OWN_MAIN]
#                   [NO_DISCOVERY])
# One GoogleTest executable, registered with CTest test by test. OWN_MAIN:
# the sources bring their own main() (to set up an application object, say).
# NO_DISCOVERY: the caller registers its runs instead (one per scale, say,
# each with variables of its own: CMake 3.25 passes a discovered test only
# the first variable of ENVIRONMENT).
function(quorvane_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "OWN_MAIN;NO_DISCOVERY" "" "SOURCES;LIBRARIES;ENVIRONMENT")
  add_executable(${name} ${ARG_SOURCES})
  quorvane_warnings(${name})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  endif()
  if(NOT ARG_NO_DISCOVERY)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
endfunction()
