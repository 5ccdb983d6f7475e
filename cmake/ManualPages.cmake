# SPDX-License-Identifier: GPL-3.0-or-later
# Manual pages, compressed as Debian asks (gzip -9n: no name or time). The
# command line's page is made from its own --help and --version by help2man,
# so the two never disagree; the window program has no --help and its page is
# written by hand. A cross build cannot run the program, and Windows has no
# manual pages.
include_guard(GLOBAL)
if(WIN32 OR CMAKE_CROSSCOMPILING)
  return()
endif()
find_program(GZIP gzip REQUIRED)
find_program(HELP2MAN help2man)

set(_pages)
if(TARGET gasdensity AND HELP2MAN)
  add_custom_command(OUTPUT gasdensity.1.gz
    COMMAND ${HELP2MAN} --no-info --section 1 --name "saturated-liquid density of liquefied gases"
            --output gasdensity.1 $<TARGET_FILE:gasdensity>
    COMMAND ${GZIP} -9nf gasdensity.1
    DEPENDS gasdensity
    VERBATIM)
  list(APPEND _pages gasdensity.1.gz)
elseif(TARGET gasdensity)
  gasdensity_skip("the manual page of gasdensity: help2man not found (Debian: help2man)")
endif()
if(TARGET gasdensity-gui)
  add_custom_command(OUTPUT gasdensity-gui.1.gz
    COMMAND ${GZIP} -9nc ${PROJECT_SOURCE_DIR}/packaging/gasdensity-gui.1 > gasdensity-gui.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/gasdensity-gui.1
    VERBATIM)
  list(APPEND _pages gasdensity-gui.1.gz)
endif()
if(_pages)
  add_custom_target(manual_pages ALL DEPENDS ${_pages})
  foreach(_page IN LISTS _pages)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endif()
