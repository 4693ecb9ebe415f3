# quorvane_embed(<target> <file> <array name>)
# Builds a file into a target, with no toolkit's resources: the generated
# header "<folder>/<file>.h" (window/main.layout.h for window/main.layout,
# relative to the source or the build tree), which only that target sees,
# holds its bytes as `inline constexpr char <array name>[]`, with a
# terminating NUL that is not one of them. The file may itself be made by
# the build (an icon rendered from its drawing, say): the header is written
# when the build runs, and again whenever the file changes.
set(QUORVANE_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake)

function(quorvane_embed target file name)
  get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  # The build tree may lie inside the source tree: it is asked first.
  file(RELATIVE_PATH relative ${PROJECT_BINARY_DIR} ${path})
  if(relative MATCHES "^\\.\\./")
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
  endif()
  set(embedded ${CMAKE_CURRENT_BINARY_DIR}/${target}-embedded)
  set(header ${embedded}/${relative}.h)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${path} -DOUTPUT=${header} -DNAME=${name} -DORIGIN=${relative}
            -P ${QUORVANE_EMBED_SCRIPT}
    DEPENDS ${path} ${QUORVANE_EMBED_SCRIPT}
    COMMENT "Building ${relative} into ${target}")
  target_sources(${target} PRIVATE ${header})
  target_include_directories(${target} PRIVATE ${embedded})
  set_property(TARGET ${target} APPEND PROPERTY QUORVANE_EMBEDDED ${relative}.h)
endfunction()
