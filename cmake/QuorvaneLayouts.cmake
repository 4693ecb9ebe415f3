# quorvane_embed_layout(<target> <layout file> <array name>)
# Builds a stored layout into a target, with no toolkit's resources: the
# generated header "<folder>/<file>.h" (window/main.layout.h for
# window/main.layout) holds its text, byte for byte, as
# `inline constexpr char <array name>[]`. A change to the file runs CMake
# again, which writes the header anew.
function(quorvane_embed_layout target file name)
  get_filename_component(path ${file} ABSOLUTE)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${path})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} hex HEX)
  # Every byte as a \x escape, 16 to a line of adjacent literals, so that no
  # character of the file needs quoting.
  string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
  string(REPEAT "\\\\x.." 16 line)
  string(REGEX REPLACE "(${line})" "\\1\"\n    \"" escaped "${escaped}")
  set(generated ${PROJECT_BINARY_DIR}/generated)
  file(CONFIGURE OUTPUT ${generated}/${relative}.h @ONLY CONTENT
"// Generated from ${relative} by quorvane_embed_layout: its text, byte for byte.
#pragma once

namespace Quorvane {

inline constexpr char ${name}[] =
    \"${escaped}\";

}  // namespace Quorvane
")
  target_include_directories(${target} PRIVATE ${generated})
endfunction()
