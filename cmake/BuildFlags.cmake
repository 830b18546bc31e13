# A Release build is hardened the way Debian builds its packages (dpkg-buildflags with
# hardening=+all: a strong stack protector, fortified library calls, format checks,
# read-only relocations bound at start, a position-independent binary), and leaves no
# trace of the folders it was built in. A package build (debian/rules, build type None)
# gets those flags from dpkg-buildpackage's environment instead, so nothing is added twice.
include(CheckCXXCompilerFlag)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  find_program(HEXPOP_DPKG_BUILDFLAGS dpkg-buildflags)
  if(HEXPOP_DPKG_BUILDFLAGS)
    # The optimisation stays the build type's, and the folder maps are the ones below.
    set(buildflags_env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
        "DEB_CXXFLAGS_MAINT_STRIP=-g -O2")
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND env ${buildflags_env} ${HEXPOP_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${flags_CPPFLAGS} ${flags_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${flags_LDFLAGS}")
  else()
    message(STATUS "dpkg-buildflags not found: a Release build without Debian's hardening flags")
  endif()
  string(APPEND CMAKE_CXX_FLAGS " -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
# Two protections Debian 12's dpkg-buildflags does not give yet, in both kinds of build,
# where the compiler has them (control-flow protection is x86's alone).
if(CMAKE_BUILD_TYPE MATCHES "^(Release|None)$")
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "HEXPOP_HAS${flag}" known)
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      string(APPEND CMAKE_CXX_FLAGS " ${flag}")
    endif()
  endforeach()
endif()
