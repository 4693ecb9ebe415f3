# 32-bit Windows, the program's home platform, with Debian's mingw-w64 cross
# compiler (packages g++-mingw-w64-i686, binutils-mingw-w64-i686). Programs
# link statically, so Wine runs them with no DLLs of the compiler beside them.
set(QUORVANE_MINGW_TRIPLE i686-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/Mingw.cmake)
