# 64-bit ARM Linux with Debian's cross compiler (package g++-aarch64-linux-gnu,
# which brings the target's C and C++ libraries under /usr/aarch64-linux-gnu).
# There long double is the IEEE 128-bit format (LDBL_MANT_DIG 113), so the
# build selects the software extended arithmetic by itself.
#
# Programs link dynamically, as a Linux program ships: a statically linked
# glibc answers nl_langinfo_l from the calling thread's locale instead of the
# one it is given, which would hide the regional settings the tests read.
# qemu-aarch64 (package qemu-user) runs them with the target's libraries; the
# locale files of the build machine (locales-all) serve both, since both are
# little-endian 64-bit.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the programs under qemu-aarch64; the tests are listed when ctest
# runs, not after each link, so building never starts the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
