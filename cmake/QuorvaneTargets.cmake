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

# quorvane_layer(<target> <folder> [<folder it may use>...])
# The library of a folder: the build fails when a file of the folder (every
# source and header in it, the program's entry beside the library too) or
# a source of the library includes a project header of any folder but its
# own and those it may use, so that dependencies run one way: window on the
# form layer, the stopwatch and the text; a backend on the form layer; all
# of them on the platform. The folder is listed again at every build, so a
# file added after configuring is checked at the next build.
set(QUORVANE_LAYERING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayering.cmake)
function(quorvane_layer target folder)
  file(GLOB files CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.cc)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(source MATCHES "\\.(cpp|cc|h)$" AND NOT source MATCHES "^${PROJECT_BINARY_DIR}/")
      list(APPEND files ${source})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(allowed ${folder} ${ARGN})
  list(JOIN files "|" file_list)
  list(JOIN allowed "|" allowed_list)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layering)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${file_list}" "-DALLOWED=${allowed_list}" -DFOLDER=${folder}
            -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${QUORVANE_LAYERING_SCRIPT}
    DEPENDS ${files} ${QUORVANE_LAYERING_SCRIPT}
    COMMENT "Checking what ${folder} includes"
    VERBATIM)
  target_sources(${target} PRIVATE ${stamp})
endfunction()

# quorvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [ENVIRONMENT <k=v...>]
#                   [RESOURCE_LOCK <name>] [OWN_MAIN] [NO_DISCOVERY])
# One GoogleTest executable, registered with CTest test by test. OWN_MAIN:
# the sources bring their own main() (to set up an application object, say).
# RESOURCE_LOCK: its tests run one at a time with every other test that
# names the same resource (the keyboard focus of a shared display, say).
# NO_DISCOVERY: the caller registers its runs instead (one per scale, say,
# each with variables of its own).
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${lock})
  # The discovery's PROPERTIES are one list of names and values, which keeps
  # only the first variable of a list for ENVIRONMENT: the environment is
  # set on the discovered tests, which the discovery lists in ${name}_TESTS,
  # by a script CTest reads after it.
  if(ARG_ENVIRONMENT)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${script}
      "if(DEFINED ${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()
