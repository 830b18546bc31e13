# What `cmake --install` puts under the prefix: the binary in bin/, the level table in
# share/hexpop/ (the binary looks for it at ../share/hexpop/ from its own directory when no
# data/ folder stands beside it), and the desktop integration: menu entry, icons, AppStream
# metainfo (both translated from po/) and the man page, the compiled catalogues in
# share/locale/ (the binary looks for them at ../share/locale/ when no locale/ folder stands
# beside it), and the copyright, change log and lintian overrides a Debian
# package carries. The version in every file comes from the project version.
include(GNUInstallDirs)

# The day the project version was released; the man page and the metainfo show it.
set(HEXPOP_RELEASE_DATE 2026-12-23)
set(HEXPOP_APPSTREAM_ID org.hexpop.hexpop)
set(HEXPOP_MAINTAINER "The hexpop developers <maintainers@hexpop.invalid>")
# The change log wants the release day as an RFC 2822 time, weekday and all.
execute_process(COMMAND date -u -R -d "${HEXPOP_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE HEXPOP_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

find_program(HEXPOP_RSVG_CONVERT rsvg-convert)
if(NOT HEXPOP_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert not found: it draws the 256 px icon from packaging/hexpop.svg "
                      "(Debian package librsvg2-bin; `make setup` installs it)")
endif()
find_program(HEXPOP_GZIP gzip REQUIRED)

set(HEXPOP_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/hexpop.6.in ${HEXPOP_PACKAGING_DIR}/hexpop.6 @ONLY)
configure_file(packaging/changelog.in ${HEXPOP_PACKAGING_DIR}/changelog @ONLY)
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
foreach(compressed hexpop.6 changelog)
  add_custom_command(OUTPUT ${HEXPOP_PACKAGING_DIR}/${compressed}.gz
    COMMAND ${HEXPOP_GZIP} -9 -n -k -f ${HEXPOP_PACKAGING_DIR}/${compressed}
    DEPENDS ${HEXPOP_PACKAGING_DIR}/${compressed}
    COMMENT "Compressing ${compressed}" VERBATIM)
endforeach()
add_custom_target(hexpop_desktop_files ALL
  DEPENDS ${HEXPOP_PACKAGING_DIR}/hexpop.png ${HEXPOP_PACKAGING_DIR}/hexpop.6.gz ${HEXPOP_PACKAGING_DIR}/changelog.gz
          ${HEXPOP_PACKAGING_DIR}/hexpop.desktop ${HEXPOP_PACKAGING_DIR}/${HEXPOP_APPSTREAM_ID}.metainfo.xml)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS hexpop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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
install(FILES packaging/copyright ${HEXPOP_PACKAGING_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME hexpop)
