# Gives every library and program that has no precompiled header of its own
# the shared one (zuv_pch, or zuv_pch_pic for targets compiled as position
# independent code because they use Qt). The test programs take theirs in
# zuv_add_test; a target compiled with other flags (the fuzz targets) sets
# DISABLE_PRECOMPILE_HEADERS and takes none.

function(zuv_reuse_precompiled_headers target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(host ${target} ZUV_PCH_HOST)
  get_target_property(own ${target} PRECOMPILE_HEADERS)
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
  if(host OR own OR reused OR disabled)
    return()
  endif()
  zuv_reuse_precompiled_headers_of(${target} zuv_pch)
endfunction()

# Every target of a directory and of the directories below it.
function(zuv_reuse_precompiled_headers_below dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    zuv_reuse_precompiled_headers(${target})
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zuv_reuse_precompiled_headers_below("${sub}")
  endforeach()
endfunction()
