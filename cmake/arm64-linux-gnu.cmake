# Cross-builds for 64-bit ARM Linux with Debian's cross compilers and the :arm64 library packages (multiarch;
# scripts/setup-arm64.sh installs them). Built programs run under qemu's user-mode emulator, so tests and build
# steps that run them work on an x86-64 machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VR_CROSS_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${VR_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VR_CROSS_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VR_CROSS_TRIPLE})
# No fused multiply-adds: ARM would fuse a*b+c where x86-64 rounds twice, and edges such as a swipe at exactly
# 45 degrees would then fall on the other side; the game computes as on the desktop.
set(CMAKE_C_FLAGS_INIT "-ffp-contract=off")
set(CMAKE_CXX_FLAGS_INIT "-ffp-contract=off")
# The cross pkg-config reads the :arm64 packages' .pc files, never the build machine's.
set(PKG_CONFIG_EXECUTABLE ${VR_CROSS_TRIPLE}-pkg-config CACHE FILEPATH "pkg-config for the target")

# Multiarch keeps target libraries beside the build machine's under /usr: search the target's folders for
# libraries, headers and packages, and the build machine's for programs.
set(CMAKE_FIND_ROOT_PATH /usr/${VR_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(VR_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64)
if(VR_QEMU_AARCH64)
  # Programs run on the arm64 C library of the multiarch packages (its loader is /lib/ld-linux-aarch64.so.1),
  # with no binfmt registration needed. (Pointing the emulator at the cross compiler's own copy with
  # -L /usr/aarch64-linux-gnu instead made the room tests spin without end.)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${VR_QEMU_AARCH64}")
endif()
