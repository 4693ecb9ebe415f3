// The one header that reads compiler and OS macros. Every other file tests
// only the QUORVANE_* flags defined here, so a new platform is added in one
// place and an unknown one stops the build instead of silently falling back.
#pragma once

#include <cfloat>

#if defined(_WIN32)
#define QUORVANE_OS_WINDOWS 1
#elif defined(__linux__)
#define QUORVANE_OS_LINUX 1
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__)
#define QUORVANE_OS_OTHER_POSIX 1
#else
#error "Quorvane: unknown operating system; add it to platform/PlatformFlags.h"
#endif

// Per-thread timer slack (prctl PR_SET_TIMERSLACK, Linux 2.6.28 on): how
// late the kernel may wake a sleeping thread so as to group its wake-ups
// with others'.
#if defined(QUORVANE_OS_LINUX)
#define QUORVANE_HAS_TIMER_SLACK 1
#endif

#if defined(__GNUC__) || defined(__clang__)
#define QUORVANE_COMPILER_GNU_LIKE 1
#endif

#if defined(__i386__) || defined(__x86_64__) || defined(_M_IX86) || defined(_M_X64)
#define QUORVANE_CPU_X86 1
#endif

// unsigned __int128 (GCC and Clang on 64-bit targets); the portable 128-bit
// helpers are compiled and tested everywhere regardless.
#if defined(QUORVANE_COMPILER_GNU_LIKE) && defined(__SIZEOF_INT128__)
#define QUORVANE_HAS_INT128 1
#endif

// The hardware 80-bit format is used where long double is the x87 type and
// the compiler lets us reach the x87 control word; QUORVANE_FORCE_SOFT_EXTENDED
// (the CMake option QUORVANE_SOFT_EXTENDED) selects the emulation anyway so it
// can be checked against the hardware on the same machine.
#if !defined(QUORVANE_FORCE_SOFT_EXTENDED) && defined(QUORVANE_CPU_X86) && defined(QUORVANE_COMPILER_GNU_LIKE) && \
    LDBL_MANT_DIG == 64
#define QUORVANE_NATIVE_EXTENDED 1
#endif

// x87 hardware that tests may compare the emulation against, whichever type
// Extended names in this build.
#if defined(QUORVANE_CPU_X86) && defined(QUORVANE_COMPILER_GNU_LIKE) && LDBL_MANT_DIG == 64
#define QUORVANE_HAS_X87_LONG_DOUBLE 1
#endif
