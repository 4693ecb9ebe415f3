# Run by the build (quorvane_check_targets, QuorvaneTargets.cmake): fails
# when one of FILES includes a project header of a folder outside ALLOWED,
# so that dependencies run one way by the build's word; WHAT names the files
# in the message. A project header is one named in quotes, or in angle
# brackets when its path starts with a folder of ROOT, the source tree (the
# include path is that tree for every target). Headers of the FOLLOW folders
# that the files include are checked too, and so on; OWN lists the headers
# the build makes for these files alone, which they may always include. The
# lists are joined by "|"; STAMP is touched on success.
cmake_minimum_required(VERSION 3.25)
foreach(list FILES ALLOWED FOLLOW OWN)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
set(wrong)
set(checked)
while(FILES)
  list(POP_FRONT FILES file)
  list(APPEND checked ${file})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"<]*([\"<])([^\">]+)[\">].*$" "\\1;\\2" include "${line}")
    list(GET include 0 quote)
    list(GET include 1 header)
    string(REGEX REPLACE "/.*$" "" top "${header}")
    if(header IN_LIST OWN OR (quote STREQUAL "<" AND (top STREQUAL header OR NOT IS_DIRECTORY ${ROOT}/${top})))
      continue()
    endif()
    get_filename_component(folder ${header} DIRECTORY)
    if(NOT folder IN_LIST ALLOWED)
      file(RELATIVE_PATH file ${ROOT} ${file})
      list(APPEND wrong "  ${file} includes ${header}")
    elseif(folder IN_LIST FOLLOW AND EXISTS ${ROOT}/${header} AND NOT ${ROOT}/${header} IN_LIST checked
         AND NOT ${ROOT}/${header} IN_LIST FILES)
      list(APPEND FILES ${ROOT}/${header})
    endif()
  endforeach()
endwhile()
if(wrong)
  list(REMOVE_DUPLICATES wrong)
  list(JOIN wrong "\n" wrong)
  list(JOIN ALLOWED ", " allowed)
  message(FATAL_ERROR "Includes that run the wrong way: ${WHAT} may include the headers of ${allowed} only.\n${wrong}")
endif()
file(TOUCH ${STAMP})
