# The Windows version resource, generated from the project version, so that
# the file version the program reads about itself is the one CMake builds.
#   tavorin_add_version_resource(TARGET description)
function(tavorin_add_version_resource target description)
  if(NOT WIN32 OR NOT TARGET ${target})
    return()
  endif()
  set(TAVORIN_RC_NAME ${target})
  set(TAVORIN_RC_DESCRIPTION ${description})
  set(rc ${PROJECT_BINARY_DIR}/generated/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionResource.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
