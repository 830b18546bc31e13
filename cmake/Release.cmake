# What release this tree is, read before project() so that every file agrees:
# debian/changelog's newest entry gives the version (HEXPOP_VERSION) and the day it was
# released (HEXPOP_RELEASE_DATE, YYYY-MM-DD), and debian/control the homepage
# (HEXPOP_HOMEPAGE) that the AppStream metainfo shows too.
set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/../debian)
file(STRINGS ${debian_dir}/changelog newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^hexpop \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) ")
  message(FATAL_ERROR "debian/changelog: line 1 names no version X.Y.Z of hexpop: '${newest_entry}'")
endif()
set(HEXPOP_VERSION ${CMAKE_MATCH_1})
file(STRINGS ${debian_dir}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT trailer MATCHES "^ -- .*>  (.+)$")
  message(FATAL_ERROR "debian/changelog: the newest entry has no ' -- NAME <ADDRESS>  DATE' line")
endif()
execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%F
  OUTPUT_VARIABLE HEXPOP_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${debian_dir}/control homepage REGEX "^Homepage: " LIMIT_COUNT 1)
if(NOT homepage MATCHES "^Homepage: (https?://[^ ]+)$")
  message(FATAL_ERROR "debian/control: no 'Homepage: https://...' line")
endif()
set(HEXPOP_HOMEPAGE ${CMAKE_MATCH_1})
