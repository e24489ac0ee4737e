# Cross-builds the Windows programs with Debian's mingw-w64 compilers (the
# posix thread model, which std::thread and friends need) and runs them,
# tests included, under Wine:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TERRASOW_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TERRASOW_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TERRASOW_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TERRASOW_MINGW_TRIPLET}-windres)

# Libraries and packages only from the Windows side, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TERRASOW_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that runs anywhere: the compiler's runtime libraries (libstdc++,
# libgcc, winpthread) are linked in rather than shipped as DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Every Windows program the build or ctest runs goes through Wine, in a
# prefix of the build tree's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
    ${CMAKE_BINARY_DIR}/wine-home)
# Wine's drive for the build host's root folder: paths of the source and
# build trees that the test programs carry start with it.
set(TERRASOW_HOST_PATH_PREFIX Z:)
