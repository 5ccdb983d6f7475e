# SPDX-License-Identifier: GPL-3.0-or-later
# Packages made by CPack: a Debian package on Linux (cpack -G DEB) and a
# per-user Windows installer (cpack -G NSIS) for the Windows build.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/Branding.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

set(CPACK_PACKAGE_NAME gasdensity)
set(CPACK_PACKAGE_VENDOR "${GASDENSITY_FIRM_LATIN_NAME}")
set(CPACK_PACKAGE_CONTACT "${GASDENSITY_FIRM_EMAIL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "saturated-liquid density of liquefied gases (${GASDENSITY_ENGLISH_NAME})")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GASDENSITY_LINK2_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gasdensity)
set(CPACK_STRIP_FILES ON)

# Debian: one package with the programs built; library dependencies from dpkg-shlibdeps.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A Debian revision, as packaging/changelog has: the package is not a native one.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" _changelog_top LIMIT_COUNT 1)
if(NOT _changelog_top MATCHES "^gasdensity \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog does not start with version "
    "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}: ${_changelog_top}")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GASDENSITY_FIRM_LATIN_NAME} <${GASDENSITY_FIRM_EMAIL}>")
# The windows need Qt's X11/Wayland platform plugins, which no library links.
if(GASDENSITY_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(_holds "the desktop program (gasdensity-gui, in the
applications menu as ${GASDENSITY_PROGRAM_TITLE}) and a command line for
scripts (gasdensity).")
else()
  set(_holds "a command line for scripts (gasdensity).")
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pick a substance by its Chinese name, type a temperature in degrees Celsius
and read the saturated-liquid density in g/mL, for sizing tank and cylinder
fills. The package holds ${_holds}")

# Windows: an installer that needs no administrator rights, from our own
# template in packaging/ (the stock one installs for all users).
list(APPEND CMAKE_MODULE_PATH "${PROJECT_SOURCE_DIR}/packaging")
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_NSIS_DISPLAY_NAME "${GASDENSITY_PROGRAM_TITLE}")
set(CPACK_NSIS_PACKAGE_NAME "${GASDENSITY_PROGRAM_TITLE}")
gasdensity_program_ico(CPACK_NSIS_MUI_ICON)
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
set(CPACK_GASDENSITY_SHORTCUT_NAME "${GASDENSITY_PROGRAM_TITLE}")
set(CPACK_GASDENSITY_APP_ID "${GASDENSITY_APP_ID}")
# Without the windows there is nothing to put in the Start menu or run at the
# end; the uninstall entry shows the command line's icon.
set(CPACK_GASDENSITY_GUI_PATH "bin\\\\gasdensity-gui.exe")
if(GASDENSITY_BUILD_GUI)
  set(CPACK_GASDENSITY_WITH_GUI 1)
  set(CPACK_NSIS_INSTALLED_ICON_NAME "${CPACK_GASDENSITY_GUI_PATH}")
else()
  set(CPACK_GASDENSITY_WITH_GUI 0)
  set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\gasdensity.exe")
endif()

include(CPack)
