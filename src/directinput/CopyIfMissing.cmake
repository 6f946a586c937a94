# cmake -DSOURCE=... -DTARGET=... -P CopyIfMissing.cmake
# The user's own list beside the program is never replaced.
if(NOT EXISTS "${TARGET}")
  configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
