# Run by the build (quorvane_layer, QuorvaneTargets.cmake): fails when one of
# FILES includes a project header of a folder outside ALLOWED, the folders
# the files of FOLDER may use, so that dependencies run one way by the
# build's word. A project header is one named in quotes, or in angle brackets
# when its path starts with a folder of ROOT, the source tree (the include
# path is that tree for every target). FILES and ALLOWED are lists joined
# by "|"; STAMP is touched on success.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
set(wrong)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*([\"<])([^\">]+)[\">].*$" "\\1;\\2" include "${line}")
    list(GET include 0 quote)
    list(GET include 1 header)
    string(REGEX REPLACE "/.*$" "" top "${header}")
    if(quote STREQUAL "<" AND (top STREQUAL header OR NOT IS_DIRECTORY ${ROOT}/${top}))
      continue()
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    if(NOT folder IN_LIST allowed)
      file(RELATIVE_PATH file ${ROOT} ${file})
      list(APPEND wrong "  ${file} includes ${header}")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n" wrong)
  list(JOIN allowed ", " allowed)
  message(FATAL_ERROR "Includes that run the wrong way: the files of ${FOLDER}/ may include the headers of ${allowed} only.\n${wrong}")
endif()
file(TOUCH ${STAMP})
