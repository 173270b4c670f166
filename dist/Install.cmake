# What a desktop needs beside the binary and the content: the menu entry, the icons and the software
# centre's entry, each where the freedesktop specifications look for it, and the Debian package
# (make package) that carries them all.

# The game's reverse-DNS id names the menu entry, the icon and the metainfo, and ties them together.
# It sits under .invalid until the game has a domain of its own.
set(TALLORDER_APP_ID invalid.tallorder.TallOrder)
set(TALLORDER_DIST_DIR ${CMAKE_BINARY_DIR}/dist)

configure_file(dist/tallorder.desktop.in ${TALLORDER_DIST_DIR}/${TALLORDER_APP_ID}.desktop @ONLY)
configure_file(dist/tallorder.metainfo.xml.in ${TALLORDER_DIST_DIR}/${TALLORDER_APP_ID}.metainfo.xml @ONLY)

# The PNG icons are drawn from the one SVG at build time, in the sizes menus and docks ask for.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(TALLORDER_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icons)
foreach(size ${TALLORDER_ICON_SIZES})
  set(icon ${TALLORDER_DIST_DIR}/icons/${size}x${size}/${TALLORDER_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALLORDER_DIST_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${CMAKE_SOURCE_DIR}/dist/tallorder.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/dist/tallorder.svg
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tallorder_icons ALL DEPENDS ${icons})
add_dependencies(tallorder tallorder_icons)

install(FILES dist/tallorder.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TALLORDER_APP_ID}.svg)
install(FILES ${TALLORDER_DIST_DIR}/${TALLORDER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TALLORDER_DIST_DIR}/${TALLORDER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence, where Debian looks for a package's copyright.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tall-order RENAME copyright)

# The Debian package: everything above under /usr; the libraries it needs are read from the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tall-order)
set(CPACK_PACKAGE_VENDOR "The Tall Order developers")
set(CPACK_PACKAGE_CONTACT "The Tall Order developers <developers@tall-order.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle management game in a restaurant tower")
set(CPACK_PACKAGE_DESCRIPTION "Kitchen floors cook, workers carry the dishes to a shaft, an elevator lifts them and waiters sell them at the counter; the tower keeps earning while the game is closed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")  # the labels' font, read from its system path
include(CPack)
