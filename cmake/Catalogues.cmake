# The translations: each language of po/LINGUAS compiled by msgfmt into
# <build>/locale/<language>/LC_MESSAGES/hexpop.mo, where the game run from the build folder
# finds them (installed, they go to share/locale), and the target "pot" that writes
# po/hexpop.pot again from the sources.
find_program(HEXPOP_MSGFMT msgfmt)
if(NOT HEXPOP_MSGFMT)
  message(FATAL_ERROR "msgfmt not found: it compiles the translations in po/ (Debian package gettext; `make setup` installs it)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)

file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS HEXPOP_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(HEXPOP_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(HEXPOP_CATALOGUES)
foreach(language ${HEXPOP_LANGUAGES})
  set(mo ${HEXPOP_LOCALE_DIR}/${language}/LC_MESSAGES/hexpop.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXPOP_LOCALE_DIR}/${language}/LC_MESSAGES
    COMMAND ${HEXPOP_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${language}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${language}.po
    COMMENT "Compiling the ${language} catalogue" VERBATIM)
  list(APPEND HEXPOP_CATALOGUES ${mo})
endforeach()
add_custom_target(hexpop_catalogues ALL DEPENDS ${HEXPOP_CATALOGUES})

add_custom_target(pot
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/scripts/catalogues.py pot ${CMAKE_SOURCE_DIR}
  COMMENT "Writing po/hexpop.pot from the sources" VERBATIM)

# The desktop entry and the metainfo, their texts merged in from the same catalogues.
function(hexpop_translated_file kind template output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${HEXPOP_MSGFMT} --${kind} --template=${template} -d ${CMAKE_SOURCE_DIR}/po -o ${output}
    DEPENDS ${template} ${CMAKE_SOURCE_DIR}/po/LINGUAS ${HEXPOP_CATALOGUES}
    COMMENT "Translating ${output}" VERBATIM)
endfunction()
