add_library(tavorin_warnings INTERFACE)
if(MSVC)
  target_compile_options(tavorin_warnings INTERFACE /W4 /utf-8)
else()
  target_compile_options(tavorin_warnings INTERFACE -Wall -Wextra -Wpedantic)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports impossible overlaps in inlined std::basic_string copies
    # (GCC bug 105651), seen in the mingw-w64 build.
    target_compile_options(tavorin_warnings INTERFACE -Wno-restrict)
  endif()
endif()
