# Quorvane.exe started under Wine with no X display, where Wine makes no
# window: the program says so in one line that names its own file, and ends
# with status 1. Windows itself would show the line in a message box too.
# Run by ctest on the build's host: cmake -DEMULATOR=wine -DPROGRAM=<exe> -P WithoutDisplay.cmake
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY ${EMULATOR} ${PROGRAM}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said TIMEOUT 60)
set(wanted "^quorvane: cannot open its window: [^\n]*\\. Under Wine, start it on an X display: \"xvfb-run -a wine Quorvane\\.exe\"\\.\n$")
if(NOT status EQUAL 1 OR NOT said MATCHES "${wanted}")
  message(FATAL_ERROR "Without a display Quorvane.exe ended with ${status} and said:\n${said}")
endif()
message(STATUS "Without a display Quorvane.exe ended with 1 and said: ${said}")
