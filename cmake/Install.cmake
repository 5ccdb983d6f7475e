# What `cmake --install` puts where: the two programs, and on Linux the desktop
# entry, the icon theme pictures and the AppStream data, all named by the app
# id; licence texts everywhere.
include_guard(GLOBAL)
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Branding.cmake)

install(TARGETS gasdensity RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(GASDENSITY_BUILD_GUI)
  install(TARGETS gasdensity-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(_packaging "${PROJECT_SOURCE_DIR}/packaging")
install(FILES "${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt"
  DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME font-OFL.txt)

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
