# What the build does to every target below tests/:
# - The folders the test programs are given as compile definitions (golden
#   files, fixtures, their output folder) are rewritten relative to each test
#   program's own folder, where tests/support/TestPaths.h resolves them at run
#   time. The compiled tests then hold no path of this checkout, and a
#   compiler cache shared by fresh clones of the project finds them.
# - In an optimised build the tests' own code compiles without optimisation
#   (ZUV_TEST_OPT): optimising the large test bodies took most of the build's
#   compile time, while the code under test keeps the build's optimisation.
# - The test support libraries take the test programs' precompiled header,
#   compiled alike; the libraries' one is optimised and would not serve them.

set(ZUV_TEST_OPT $<$<CONFIG:Release,RelWithDebInfo>:-O0>)

function(zuv_test_target_settings target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  target_compile_options(${target} PRIVATE ${ZUV_TEST_OPT})
  if(NOT type STREQUAL "EXECUTABLE")
    if(ZUV_PRECOMPILED_HEADERS)
      zuv_reuse_precompiled_headers_of(${target} zuv_test_pch)
    endif()
    return()
  endif()
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT definitions)
    return()
  endif()
  get_target_property(folder ${target} BINARY_DIR)
  set(rewritten "")
  foreach(definition IN LISTS definitions)
    if(definition MATCHES "^([A-Za-z0-9_]+)=\"(/[^\"]*)\"$")
      set(name "${CMAKE_MATCH_1}")
      set(path "${CMAKE_MATCH_2}")
      file(RELATIVE_PATH from_source "${PROJECT_SOURCE_DIR}" "${path}")
      file(RELATIVE_PATH from_build "${PROJECT_BINARY_DIR}" "${path}")
      if(NOT from_source MATCHES "^\\.\\./" OR NOT from_build MATCHES "^\\.\\./")
        file(RELATIVE_PATH relative "${folder}" "${path}")
        if(relative STREQUAL "")
          set(relative ".")
        endif()
        set(definition "${name}=\"${relative}\"")
      endif()
    endif()
    list(APPEND rewritten "${definition}")
  endforeach()
  set_target_properties(${target} PROPERTIES COMPILE_DEFINITIONS "${rewritten}")
endfunction()

function(zuv_test_target_settings_below dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    zuv_test_target_settings(${target})
  endforeach()
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zuv_test_target_settings_below("${sub}")
  endforeach()
endfunction()
