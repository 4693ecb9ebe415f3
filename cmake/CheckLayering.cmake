# Run by the build (quorvane_layer, QuorvaneTargets.cmake): fails when one of
# FILES includes a project header of a folder outside ALLOWED, the folders
# its library may use, so that dependencies run one way by the build's word.
# FILES and ALLOWED are lists joined by "|"; STAMP is touched on success.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
set(wrong)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    get_filename_component(folder ${header} DIRECTORY)
    if(NOT folder IN_LIST allowed)
      list(APPEND wrong "  ${file}: ${header}")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n" wrong)
  list(JOIN allowed ", " allowed)
  message(FATAL_ERROR "These includes run the wrong way; this library may use only ${allowed}:\n${wrong}")
endif()
file(TOUCH ${STAMP})
