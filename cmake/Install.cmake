# What `cmake --install` puts under the prefix: the binary in games/ (the games policy's
# place), the level table in share/hexpop/ (the binary looks for it at ../share/hexpop/ from
# its own directory when no data/ folder stands beside it), the compiled catalogues in
# share/locale/ (the binary looks for them at ../share/locale/ when no locale/ folder stands
# beside it), and the desktop integration: menu entry, icons, AppStream metainfo (both
# translated from po/) and the man page. The copyright and the change log are the Debian
# package's (debian/). The version, release day and homepage in every file come from
# cmake/Release.cmake.
include(GNUInstallDirs)

set(HEXPOP_APPSTREAM_ID org.hexpop.hexpop)
set(HEXPOP_INSTALL_BINDIR games)

find_program(HEXPOP_RSVG_CONVERT rsvg-convert)
if(NOT HEXPOP_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: it draws the 256 px icon from packaging/hexpop.svg "
                      "(Debian package librsvg2-bin; `make setup` installs it)")
endif()
find_program(HEXPOP_GZIP gzip REQUIRED)

set(HEXPOP_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/hexpop.6.in ${HEXPOP_PACKAGING_DIR}/hexpop.6 @ONLY)
configure_file(packaging/hexpop.metainfo.xml.in ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml.in @ONLY)
hexpop_translated_file(xml ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml.in
  ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml)
hexpop_translated_file(desktop ${CMAKE_SOURCE_DIR}/packaging/hexpop.desktop.in ${HEXPOP_PACKAGING_DIR}/hexpop.desktop)
add_custom_command(OUTPUT ${HEXPOP_PACKAGING_DIR}/hexpop.png
  COMMAND ${HEXPOP_RSVG_CONVERT} --width 256 --height 256 --output ${HEXPOP_PACKAGING_DIR}/hexpop.png
          ${CMAKE_SOURCE_DIR}/packaging/hexpop.svg
  DEPENDS packaging/hexpop.svg
  COMMENT "Drawing the 256 px icon" VERBATIM)
# -n leaves the name and time out, so the same text always compresses to the same bytes.
add_custom_command(OUTPUT ${HEXPOP_PACKAGING_DIR}/hexpop.6.gz
  COMMAND ${HEXPOP_GZIP} -9 -n -k -f ${HEXPOP_PACKAGING_DIR}/hexpop.6
  DEPENDS ${HEXPOP_PACKAGING_DIR}/hexpop.6
  COMMENT "Compressing the man page" VERBATIM)
add_custom_target(hexpop_desktop_files ALL
  DEPENDS ${HEXPOP_PACKAGING_DIR}/hexpop.png ${HEXPOP_PACKAGING_DIR}/hexpop.6.gz
          ${HEXPOP_PACKAGING_DIR}/hexpop.desktop ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS hexpop RUNTIME DESTINATION ${HEXPOP_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hexpop)
install(FILES ${HEXPOP_PACKAGING_DIR}/hexpop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(language ${HEXPOP_LANGUAGES})
  install(FILES ${HEXPOP_LOCALE_DIR}/${language}/LC_MESSAGES/hexpop.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${language}/LC_MESSAGES)
endforeach()
install(FILES packaging/hexpop.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${HEXPOP_PACKAGING_DIR}/hexpop.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HEXPOP_PACKAGING_DIR}/hexpop.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
