# Shared settings for every Quorvane target.

option(QUORVANE_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

# The project's warnings, on C++ alone (a resource script takes none).
function(quorvane_warnings target)
  if(MSVC)
    set(warnings /W4 $<$<BOOL:${QUORVANE_WARNINGS_AS_ERRORS}>:/WX>)
  else()
    set(warnings -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-qual -Wformat=2
      -Wimplicit-fallthrough -Wmissing-declarations $<$<BOOL:${QUORVANE_WARNINGS_AS_ERRORS}>:-Werror>)
  endif()
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${warnings}>")
endfunction()

# quorvane_layer(<target> <folder> [<folder it may use>...])
# The library of a folder: the build fails when a file of the folder (every
# source and header in it, the program's entry beside the library too) or
# a source of the library includes a project header of any folder but its
# own and those it may use, so that dependencies run one way: window on the
# form layer, the stopwatch and the text; a backend on the form layer; all
# of them on the platform. The folder is listed again at every build, so a
# file added after configuring is checked at the next build.
function(quorvane_layer target folder)
  set_target_properties(${target} PROPERTIES QUORVANE_FOLDER ${folder} QUORVANE_USES "${ARGN}")
endfunction()

# quorvane_check_targets()
# Called once at the end of the top level, when every target is known: the
# project's warnings on every target of its own; the check of quorvane_layer
# for the folders' libraries, and for every other target of the project
# (the program, tests, benchmarks, fuzz targets and tools) that its sources, and the headers of its own folders they include,
# include only the headers of those folders and of the libraries it links,
# with what they link publicly. Each target is built after its check, which
# runs again when a file it reads, or one of its folders' headers, changes.
set(QUORVANE_LAYERING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayering.cmake)
function(quorvane_check_targets)
  quorvane_targets_under(targets ${PROJECT_SOURCE_DIR})
  # Make, unlike Ninja, makes no folder for an output.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layering)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(target_dir ${target} SOURCE_DIR)
    string(FIND "${target_dir}/" "${PROJECT_SOURCE_DIR}/" in_project)
    if(NOT in_project EQUAL 0 OR NOT type MATCHES "EXECUTABLE|LIBRARY" OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    quorvane_warnings(${target})
    quorvane_own_sources(files own ${target})
    get_target_property(folder ${target} QUORVANE_FOLDER)
    set(headers)
    if(folder)
      file(GLOB folder_files CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.h ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.cc)
      list(APPEND files ${folder_files})
      list(REMOVE_DUPLICATES files)
      get_property(uses TARGET ${target} PROPERTY QUORVANE_USES)
      set(allowed ${folder} ${uses})
      set(follow)
      set(what "the files of ${folder}/")
    elseif(files)
      quorvane_linked_folders(allowed ${target})
      list(PREPEND allowed ${own})
      list(REMOVE_DUPLICATES allowed)
      set(follow ${own})
      foreach(own_folder IN LISTS own)
        file(GLOB own_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${own_folder}/*.h)
        list(APPEND headers ${own_headers})
      endforeach()
      set(what "the sources of ${target}")
    else()
      continue()
    endif()
    get_property(embedded TARGET ${target} PROPERTY QUORVANE_EMBEDDED)
    foreach(list files allowed follow embedded)
      list(JOIN ${list} "|" ${list}_joined)
    endforeach()
    set(stamp ${PROJECT_BINARY_DIR}/layering/${target}.layering)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} "-DFILES=${files_joined}" "-DALLOWED=${allowed_joined}" "-DFOLLOW=${follow_joined}"
              "-DOWN=${embedded_joined}" "-DWHAT=${what}" -DROOT=${PROJECT_SOURCE_DIR} -DSTAMP=${stamp}
              -P ${QUORVANE_LAYERING_SCRIPT}
      DEPENDS ${files} ${headers} ${QUORVANE_LAYERING_SCRIPT}
      COMMENT "Checking what ${what} include"
      VERBATIM)
    add_custom_target(${target}_layering DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layering)
  endforeach()
endfunction()

# quorvane_linked_folders(<var> <target>)
# The folders of the project's libraries the target links, and of those
# they link publicly, and so on: those whose headers it may include.
function(quorvane_linked_folders out target)
  set(folders)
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
      list(APPEND folders ${folder})
    else()
      quorvane_own_sources(ignored item_folders ${item})
      list(APPEND folders ${item_folders})
    endif()
    get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND pending ${passed})
    endif()
  endwhile()
  set(${out} ${folders} PARENT_SCOPE)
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
