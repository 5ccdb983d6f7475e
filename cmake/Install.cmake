# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where: the two programs, and on Linux the desktop
# entry, the icon theme pictures and the AppStream data, all named by the app
# id; the licence, the third-party notices and the other licence texts
# everywhere.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Branding.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ManualPages.cmake)

install(TARGETS gasdensity RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(GASDENSITY_BUILD_GUI)
  install(TARGETS gasdensity-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(_packaging "${PROJECT_SOURCE_DIR}/packaging")
install(FILES "${PROJECT_SOURCE_DIR}/COPYING" "${PROJECT_SOURCE_DIR}/THIRD-PARTY-NOTICES.md"
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES "${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt"
  DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME font-OFL.txt)

# Debian's docdir also holds the machine-readable copyright file and the
# packaging changelog, compressed as policy asks (gzip -9n: no name or time).
if(NOT WIN32)
  install(FILES ${_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  find_program(GZIP gzip REQUIRED)
  configure_file(${_packaging}/changelog changelog.Debian @ONLY)
  add_custom_command(OUTPUT changelog.Debian.gz
    COMMAND ${GZIP} -9nc changelog.Debian > changelog.Debian.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    VERBATIM)
  add_custom_target(debian_changelog ALL DEPENDS changelog.Debian.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

if(GASDENSITY_BUILD_GUI AND NOT WIN32)
  set(_id "${GASDENSITY_APP_ID}")
  configure_file(${_packaging}/gasdensity.desktop.in ${_id}.desktop @ONLY)
  configure_file(${_packaging}/gasdensity.metainfo.xml.in ${_id}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${_id}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${_id}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # Drawn by assets/draw_assets.cpp at each size the icon theme has a folder for.
  foreach(_icon IN LISTS GASDENSITY_HICOLOR_ICONS)
    get_filename_component(_size "${_icon}" NAME_WE)
    install(FILES "${GASDENSITY_PICTURES_DIR}/hicolor/${_icon}"
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}/apps RENAME ${_id}.png)
  endforeach()
endif()

# A static Qt is part of every program file: ship its licences (LGPL-3.0 and
# the bundled third-party code), gathered by scripts/windows/build-qt.sh.
if(GASDENSITY_BUILD_GUI AND WIN32 AND EXISTS "${QT6_INSTALL_PREFIX}/licenses")
  install(DIRECTORY "${QT6_INSTALL_PREFIX}/licenses/" DESTINATION ${CMAKE_INSTALL_DOCDIR}/qt)
  install(FILES ${_packaging}/QT-RELINKING.txt DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
