# SPDX-License-Identifier: GPL-3.0-or-later
# Where the build takes the pictures from: the committed ones in
# assets/pictures/, or with GASDENSITY_REDRAW_ASSETS=ON the ones assets/ draws
# into the build tree with the configured branding. Set before any program is
# added, so the resource scripts, the skin, the install and the installer all
# read the same folder.
include_guard(GLOBAL)

option(GASDENSITY_REDRAW_ASSETS
  "Draw the pictures at build time with the configured branding instead of using the committed ones"
  OFF)

if(GASDENSITY_BUILD_GUI AND GASDENSITY_REDRAW_ASSETS)
  set(GASDENSITY_PICTURES_DIR "${PROJECT_BINARY_DIR}/assets/pictures")
else()
  set(GASDENSITY_PICTURES_DIR "${PROJECT_SOURCE_DIR}/assets/pictures")
endif()

# The icon theme sizes draw-assets writes (hicolor/<n>x<n>.png), named by the
# committed set.
file(GLOB GASDENSITY_HICOLOR_ICONS RELATIVE "${PROJECT_SOURCE_DIR}/assets/pictures/hicolor"
  "${PROJECT_SOURCE_DIR}/assets/pictures/hicolor/*.png")

# gasdensity_needs_pictures(<target>): <target> reads a picture file at build
# time, so it waits for the drawing when the pictures are redrawn.
function(gasdensity_needs_pictures target)
  if(GASDENSITY_BUILD_GUI AND GASDENSITY_REDRAW_ASSETS)
    add_dependencies(${target} gasdensity_pictures)
  endif()
endfunction()
