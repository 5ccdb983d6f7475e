# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for a cross build: Debian packages it only for the build machine,
# so build it for the target from the sources that libgtest-dev ships.
include_guard(GLOBAL)

set(GASDENSITY_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH
  "GoogleTest sources to build for the target system")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${GASDENSITY_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)

foreach(_lib gtest gtest_main gmock gmock_main)
  if(NOT TARGET GTest::${_lib})
    add_library(GTest::${_lib} ALIAS ${_lib})
  endif()
endforeach()
