# 64-bit Windows with Debian's mingw-w64 cross compiler (packages
# g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64). Programs link statically,
# so Wine runs them with no DLLs of the compiler beside them.
set(QUORVANE_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/Mingw.cmake)
