# The Debian package is built from debian/ by scripts/package.sh (`make package`). The tests
# build it twice from clean copies in two folders, unpack the first into a scratch root (as
# dpkg would install it, without touching the system) and check both.
if(HEXPOP_TESTS)
  set(package_checks ${CMAKE_SOURCE_DIR}/tests/package/package_checks.sh)
  set(package_scratch ${CMAKE_BINARY_DIR}/package-test)
  add_test(NAME InstalledPackage.IsBuiltTwiceAndUnpacked
    COMMAND bash ${package_checks} build ${package_scratch} ${CMAKE_SOURCE_DIR}/scripts/package.sh)
  # Two builds of the game from nothing: minutes on a small machine.
  set_tests_properties(InstalledPackage.IsBuiltTwiceAndUnpacked PROPERTIES FIXTURES_SETUP hexpop_package TIMEOUT 1800)
  foreach(check IsReproducible IsHardened LintianFindsNothing DependsOnRuntimeLibrariesOnly
                HoldsOnlyTheGameAndItsDesktopFiles RunsHeadlessFromItsRoot SpeaksItsLanguagesFromItsRoot
                NamesBothPlacesWithoutALevelTable
                CarriesTheProjectVersionEverywhere DesktopEntryAndMetainfoValidate ManPageRendersCleanly)
    add_test(NAME InstalledPackage.${check} COMMAND bash ${package_checks} ${check} ${package_scratch} ${PROJECT_VERSION})
    set_tests_properties(InstalledPackage.${check} PROPERTIES FIXTURES_REQUIRED hexpop_package SKIP_RETURN_CODE 77
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endif()
