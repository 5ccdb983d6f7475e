# SPDX-License-Identifier: GPL-3.0-or-later
# The resource script each Windows program file carries: the program icon, a
# version block and the manifest that makes arguments arrive in UTF-8.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Branding.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Pictures.cmake)

# gasdensity_program_ico(<var>): the program icon (48, 32 and 16 px), from
# the folder the build takes its pictures from.
function(gasdensity_program_ico out)
  set(${out} "${GASDENSITY_PICTURES_DIR}/program.ico" PARENT_SCOPE)
endfunction()

# gasdensity_windows_resources(<target> <description>)
function(gasdensity_windows_resources target description)
  if(NOT WIN32)
    return()
  endif()
  gasdensity_program_ico(RC_ICON)
  set(RC_MANIFEST "${PROJECT_SOURCE_DIR}/app/utf8.manifest")
  if(MSVC)
    # MSVC's linker embeds a manifest of its own and merges .manifest sources
    # into it; a second one in the resource script would clash with it.
    target_sources(${target} PRIVATE "${RC_MANIFEST}")
    set(RC_MANIFEST_RESOURCE "// The linker embeds the manifest (utf8.manifest is a source).")
  else()
    # MinGW links no .manifest sources, so the manifest goes in as a resource
    # (CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST).
    set(RC_MANIFEST_RESOURCE "1 24 \"${RC_MANIFEST}\"")
  endif()
  set(RC_NAME "${target}")
  set(RC_DESCRIPTION "${description}")
  set(RC_VERSION_COMMAS "")
  foreach(_part MAJOR MINOR PATCH TWEAK)
    set(_n "${PROJECT_VERSION_${_part}}")
    if(_n STREQUAL "")
      set(_n 0)
    endif()
    list(APPEND RC_VERSION_COMMAS ${_n})
  endforeach()
  list(JOIN RC_VERSION_COMMAS "," RC_VERSION_COMMAS)
  configure_file(${PROJECT_SOURCE_DIR}/app/program.rc.in ${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc APPEND PROPERTY
    OBJECT_DEPENDS "${RC_ICON}" "${RC_MANIFEST}")
  gasdensity_needs_pictures(${target})
endfunction()
