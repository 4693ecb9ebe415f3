# What a build that is shipped carries, for every target: the hardening a
# distribution's packages have, and nothing of the machine it was made on.
# The release and package presets turn both on, the cross presets the
# second. Debian's own build (debian/rules) turns neither on: its flags,
# the same, come from dpkg-buildflags alone, and dpkg-buildpackage maps its
# folder away.

option(QUORVANE_HARDENING
  "Harden the programs for Linux as distributions do: PIE, stack protector, _FORTIFY_SOURCE, full RELRO and immediate binding, stack-clash and control-flow protection" OFF)
option(QUORVANE_REPRODUCIBLE
  "Keep the source and build folders' paths out of what the build makes, so that two folders give the same bytes" OFF)

if(QUORVANE_HARDENING AND NOT WIN32 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  include(CheckCXXCompilerFlag)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong)
  # The checked functions need the optimiser, and a debug build has none.
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  # Not every compiler or processor has these.
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "QUORVANE_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

if(QUORVANE_REPRODUCIBLE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # Of two maps that match, the compiler takes the later: the build folder
  # may lie inside the source folder.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  # A PE file's header holds the time it was linked, unless told not to.
  if(WIN32)
    add_link_options(LINKER:--no-insert-timestamp)
  endif()
endif()
