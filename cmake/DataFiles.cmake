# zuv_copy_beside(<target> <file>...): the files are copied next to the
# target's executable before it is built. Targets whose executables share a
# folder (two test programs of one folder, the benchmarks) share one copying
# target for it, so that no two copies of one file run at the same time.
function(zuv_copy_beside target)
  get_target_property(folder ${target} BINARY_DIR)
  string(MAKE_C_IDENTIFIER "zuv_data_${folder}" copier)
  if(NOT TARGET ${copier})
    add_custom_target(${copier}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${copier},ZUV_DATA_FILES>>"
              ${folder}
      COMMAND_EXPAND_LISTS VERBATIM)
  endif()
  set_property(TARGET ${copier} APPEND PROPERTY ZUV_DATA_FILES ${ARGN})
  add_dependencies(${target} ${copier})
endfunction()
