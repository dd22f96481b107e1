# SPDX-License-Identifier: MIT
# aarch64 Linux with Debian's cross compiler (package g++-aarch64-linux-gnu),
# its programs run by qemu's user-mode emulator (package qemu-user) with the
# cross compiler's C library as the root of the target's files.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(NELTA_QEMU_AARCH64 NAMES qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
if(NELTA_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NELTA_QEMU_AARCH64} -L /usr/aarch64-linux-gnu)
endif()
