# Shared part of the mingw-w64 toolchain files; they set MARROWICK_MINGW_TRIPLE
# and CMAKE_SYSTEM_PROCESSOR first. Uses Debian's -posix compilers: the win32
# thread model has no std::mutex or std::thread in GCC 12.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${MARROWICK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MARROWICK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MARROWICK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${MARROWICK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Each program carries its own C++ runtime, so an .exe runs without the
# libstdc++, libgcc and winpthread DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# ctest runs the Windows programs under Wine, in a prefix of the build's own
# (never the user's ~/.wine). Builds for both word sizes may share one prefix.
if(NOT MARROWICK_WINE_PREFIX)
    set(MARROWICK_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine-run --prefix ${MARROWICK_WINE_PREFIX})
