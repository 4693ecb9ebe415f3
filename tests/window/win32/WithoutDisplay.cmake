# Quorvane.exe started under Wine with no X display, where Wine makes no
# window: the program says so in one line that names its own file, and ends
# with status 1. Windows itself would show the line in a message box too.
# Run by ctest on the build's host: cmake -DEMULATOR=wine -DPROGRAM=<exe> -P WithoutDisplay.cmake
#
# The first program of a Wine prefix to want a window starts the prefix's
# desktop, which keeps the display it found: started here without one, it
# would leave every other test of the prefix without windows. So this test
# runs in a copy of the prefix, with a Wine server of its own.
if(DEFINED ENV{WINEPREFIX})
  set(shared_prefix "$ENV{WINEPREFIX}")
else()
  set(shared_prefix "$ENV{HOME}/.wine")
endif()
set(own_prefix "${CMAKE_CURRENT_BINARY_DIR}/without-display-prefix")
file(REMOVE_RECURSE "${own_prefix}")
if(EXISTS "${shared_prefix}")
  file(COPY "${shared_prefix}/" DESTINATION "${own_prefix}")
endif()
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY "WINEPREFIX=${own_prefix}" ${EMULATOR} ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 60)
execute_process(COMMAND env "WINEPREFIX=${own_prefix}" wineserver --kill)
execute_process(COMMAND env "WINEPREFIX=${own_prefix}" wineserver --wait)
file(REMOVE_RECURSE "${own_prefix}")
set(wanted "^quorvane: cannot open its window: [^\n]*\\. Under Wine, start it on an X display: \"xvfb-run -a wine Quorvane\\.exe\"\\.\n$")
if(NOT status EQUAL 1 OR NOT said MATCHES "${wanted}")
  message(FATAL_ERROR "Without a display Quorvane.exe ended with ${status} and said:\n${said}")
endif()
message(STATUS "Without a display Quorvane.exe ended with 1 and said: ${said}")
