# `make package` (the CMake target "package"): a Debian package of what cmake/Install.cmake
# installs, under /usr. Its dependencies are computed from the libraries the binary links
# (dpkg-shlibdeps), so they name the runtime libraries, never the -dev packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexpop)
set(CPACK_PACKAGE_VENDOR "The hexpop developers")
set(CPACK_PACKAGE_CONTACT ${HEXPOP_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait bubble-shooter with 100 levels")
set(CPACK_PACKAGE_DESCRIPTION [[Coloured balls hang in a hexagonal grid at the top of the screen: aim the
gun at the bottom and shoot balls that rebound off the side walls. Three or
more of a colour touching pop, balls left hanging fall into the buckets
below, and a timer pushes the board down one row every few seconds. Bomb and
freeze boosters knock down every ball around the place they land. 100 levels
open one after another, from gentle to hard.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu screen opens the studio's pages with xdg-open; the game plays without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)

# The package, unpacked into a scratch root, runs and carries valid desktop files.
if(HEXPOP_TESTS)
  set(package_checks ${CMAKE_SOURCE_DIR}/tests/package/package_checks.sh)
  set(package_scratch ${CMAKE_BINARY_DIR}/package-test)
  add_test(NAME InstalledPackage.IsBuiltAndUnpacked
    COMMAND bash ${package_checks} build ${package_scratch} ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
  set_tests_properties(InstalledPackage.IsBuiltAndUnpacked PROPERTIES FIXTURES_SETUP hexpop_package)
  foreach(check DependsOnRuntimeLibrariesOnly HoldsOnlyTheGameAndItsDesktopFiles RunsHeadlessFromItsRoot SpeaksItsLanguagesFromItsRoot NamesBothPlacesWithoutALevelTable
                CarriesTheProjectVersionEverywhere DesktopEntryAndMetainfoValidate ManPageRendersCleanly)
    add_test(NAME InstalledPackage.${check} COMMAND bash ${package_checks} ${check} ${package_scratch} ${PROJECT_VERSION})
    set_tests_properties(InstalledPackage.${check} PROPERTIES FIXTURES_REQUIRED hexpop_package SKIP_RETURN_CODE 77
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
