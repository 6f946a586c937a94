# Cross build for 64-bit Windows with Debian's mingw-w64 (posix thread model).
#   TAVORIN_MINGW_RUNTIME=shared  link the C++ runtime as DLLs, as Qt's DLLs do
#                                 (default: static, self-contained programs)
#   TAVORIN_QT_WINDOWS_PREFIX     where Qt for Windows is installed, if anywhere
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAVORIN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAVORIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAVORIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAVORIN_MINGW_TRIPLE}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TAVORIN_MINGW_RUNTIME TAVORIN_QT_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${TAVORIN_MINGW_TRIPLE})
if(TAVORIN_QT_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${TAVORIN_QT_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Self-contained executables (no libstdc++, libgcc or winpthread DLLs to ship
# next to them or to find under Wine), unless they share Qt's runtime DLLs: a
# program and its libraries keep one C++ runtime.
if(NOT TAVORIN_MINGW_RUNTIME STREQUAL "shared")
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
endif()
