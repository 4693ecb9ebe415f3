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
  quorvane_own_sources(sources folders ${target})
  list(APPEND files ${sources})
  list(REMOVE_DUPLICATES files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layering)
  quorvane_layering_command(${stamp} "the files of ${folder}/" "${files}" "${folder};${ARGN}" "" ${target})
  target_sources(${target} PRIVATE ${stamp})
  set_target_properties(${target} PROPERTIES QUORVANE_FOLDER ${folder})
endfunction()

# quorvane_layer_the_rest()
# Every other target of the project (tests, benchmarks, fuzz targets and
# tools), called once at the end of the top level, when all are known: its
# sources, and the headers of its own folders they include, may include the
# headers of those folders and of the libraries it links, with what they
# link publicly, so that nothing reaches past what it links.
function(quorvane_layer_the_rest)
  quorvane_targets_under(targets ${PROJECT_SOURCE_DIR})
  set(stamps)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(folder ${target} QUORVANE_FOLDER)
    get_target_property(target_dir ${target} SOURCE_DIR)
    string(FIND "${target_dir}/" "${PROJECT_SOURCE_DIR}/" in_project)
    if(folder OR NOT in_project EQUAL 0 OR NOT type MATCHES "EXECUTABLE|LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    quorvane_own_sources(files own ${target})
    if(NOT files)
      continue()
    endif()
    # What it links, and what those pass on publicly, as their folders.
    set(allowed ${own})
    set(seen)
    get_target_property(pending ${target} LINK_LIBRARIES)
    while(pending)
      list(POP_FRONT pending item)
      if(NOT TARGET "${item}")
        continue()
      endif()
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
      get_target_property(imported ${item} IMPORTED)
      get_target_property(item_dir ${item} SOURCE_DIR)
      string(FIND "${item_dir}/" "${PROJECT_SOURCE_DIR}/" in_project)
      if(imported OR NOT in_project EQUAL 0 OR item IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${item})
      get_target_property(folder ${item} QUORVANE_FOLDER)
      if(folder)
        list(APPEND allowed ${folder})
      else()
        quorvane_own_sources(ignored item_folders ${item})
        list(APPEND allowed ${item_folders})
      endif()
      get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
      if(passed)
        list(APPEND pending ${passed})
      endif()
    endwhile()
    list(REMOVE_DUPLICATES allowed)
    set(headers)
    foreach(folder IN LISTS own)
      file(GLOB folder_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
      list(APPEND headers ${folder_headers})
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/layering/${target}.layering)
    quorvane_layering_command(${stamp} "the sources of ${target}" "${files}" "${allowed}"
      "${own}" ${target} ${headers})
    list(APPEND stamps ${stamp})
    list(APPEND checked ${target})
  endforeach()
  add_custom_target(quorvane_layering ALL DEPENDS ${stamps})
  foreach(target IN LISTS checked)
    add_dependencies(${target} quorvane_layering)
  endforeach()
endfunction()

# quorvane_layering_command(<stamp> <what> <files> <allowed> <followed> <target> [<more inputs>...])
# The build step of both: CheckLayering.cmake on the files, again whenever
# one of them, an input or the script changes; the headers the build embeds
# into the target (quorvane_embed) are its own.
function(quorvane_layering_command stamp what files allowed follow target)
  get_property(own TARGET ${target} PROPERTY QUORVANE_EMBEDDED)
  foreach(list files allowed follow own)
    list(JOIN ${list} "|" ${list}_joined)
  endforeach()
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files_joined}" "-DALLOWED=${allowed_joined}" "-DFOLLOW=${follow_joined}"
            "-DOWN=${own_joined}" "-DWHAT=${what}" -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
            -P ${QUORVANE_LAYERING_SCRIPT}
    DEPENDS ${files} ${ARGN} ${QUORVANE_LAYERING_SCRIPT}
    COMMENT "Checking what ${what} include"
    VERBATIM)
endfunction()

# quorvane_own_sources(<files var> <folders var> <target>)
# The target's C++ sources in the source tree, absolute, and the folders
# they and its CMakeLists.txt lie in, relative to the source tree.
function(quorvane_own_sources files_out folders_out target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
  set(files)
  set(folders ${folder})
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    string(FIND "${source}" "${PROJECT_BINARY_DIR}/" in_build)
    string(FIND "${source}" "${PROJECT_SOURCE_DIR}/" in_project)
    if(source MATCHES "\\.(cpp|cc|h)$" AND in_project EQUAL 0 AND NOT in_build EQUAL 0)
      list(APPEND files ${source})
      file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
      get_filename_component(folder ${relative} DIRECTORY)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${files_out} ${files} PARENT_SCOPE)
  set(${folders_out} ${folders} PARENT_SCOPE)
endfunction()

# quorvane_targets_under(<var> <folder>): the targets of a folder and of those below it.
function(quorvane_targets_under out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    quorvane_targets_under(more ${subdirectory})
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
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
