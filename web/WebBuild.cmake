# The browser build, included by the top-level CMakeLists.txt under emcmake. It compiles
# the same sources as the desktop game into one page; a platform backend that differs in
# the browser lives in a `web/` folder beside its desktop namesake and takes its place.
set(HEXPOP_WEB_DEPS "${CMAKE_BINARY_DIR}/deps/prefix" CACHE PATH "where build-libs.sh put the web libraries")
set(HEXPOP_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "the font packed with the page")
if(NOT EXISTS "${HEXPOP_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${HEXPOP_WEB_DEPS}: run scripts/web/build-libs.sh first (make web does)")
endif()
if(NOT EXISTS "${HEXPOP_WEB_FONT}")
  message(FATAL_ERROR "no font at ${HEXPOP_WEB_FONT} (install fonts-dejavu-core)")
endif()

# The same compiled catalogues as the desktop's, packed at /locale.
include(${CMAKE_SOURCE_DIR}/cmake/Catalogues.cmake)

file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
set(web_sources)
foreach(source ${all_sources})
  get_filename_component(folder ${source} DIRECTORY)
  get_filename_component(name ${source} NAME)
  get_filename_component(folder_name ${folder} NAME)
  if(folder_name STREQUAL "web" OR NOT EXISTS ${folder}/web/${name})
    list(APPEND web_sources ${source})
  endif()
endforeach()

# The optimisation of the game's code and of the linked page: -O2 is nearly the speed of
# -O3 in a smaller download.
set(HEXPOP_WEB_OPTIMIZE "-O2" CACHE STRING "optimisation flag for the browser build")
set(CMAKE_CXX_FLAGS_RELEASE "${HEXPOP_WEB_OPTIMIZE} -DNDEBUG")
add_executable(hexpop ${web_sources})
set_target_properties(hexpop PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site)
# The compatibility headers come first, so <coroutine> finds its stand-in.
target_include_directories(hexpop BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/web/compat)
target_include_directories(hexpop PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(hexpop SYSTEM PRIVATE ${HEXPOP_WEB_DEPS}/include ${HEXPOP_WEB_DEPS}/include/SDL2)
target_compile_definitions(hexpop PRIVATE HEXPOP_VERSION="${PROJECT_VERSION}")
target_compile_options(hexpop PRIVATE -Wall -Wextra -Wpedantic -Wno-deprecated-experimental-coroutine -fexceptions)

# The page's JavaScript needs these library functions: SDL's audio resume on a press,
# and dynCall for SDL's callbacks.
file(WRITE ${CMAKE_BINARY_DIR}/library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]")
# The font, cut down to the glyphs the game's texts and translations use.
file(GLOB_RECURSE written_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
  ${CMAKE_SOURCE_DIR}/data/* ${CMAKE_SOURCE_DIR}/po/*.po)
set(web_font ${CMAKE_BINARY_DIR}/font/sans.ttf)
add_custom_command(OUTPUT ${web_font}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web/subset-font.py ${HEXPOP_WEB_FONT} ${web_font} ${CMAKE_SOURCE_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/subset-font.py ${HEXPOP_WEB_FONT} ${written_sources}
  COMMENT "Cutting the font down to the game's glyphs")
add_custom_target(hexpop_font DEPENDS ${web_font})
add_dependencies(hexpop hexpop_font)

set(deps ${HEXPOP_WEB_DEPS}/lib)
target_link_libraries(hexpop PRIVATE
  ${deps}/libSDL2_ttf.a ${deps}/libfreetype.a ${deps}/libSDL2_mixer.a ${deps}/libSDL2_image.a
  ${deps}/libSDL2.a ${deps}/libbox2d.a ${deps}/libsqlite3.a)
target_link_options(hexpop PRIVATE
  -fexceptions
  $<$<CONFIG:Release>:${HEXPOP_WEB_OPTIMIZE}>
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sFETCH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,MEMFS,addRunDependency,removeRunDependency,UTF8ToString]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.json
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/runtime.js"
  "SHELL:--preload-file ${web_font}@/fonts/sans.ttf"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/levels.csv@/data/levels.csv"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/layouts@/data/layouts"
  "SHELL:--preload-file ${HEXPOP_LOCALE_DIR}@/locale")
file(GLOB web_layouts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/layouts/*.txt)
set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/web/runtime.js ${CMAKE_SOURCE_DIR}/data/levels.csv ${web_layouts} ${web_font}
  ${HEXPOP_CATALOGUES})
add_dependencies(hexpop hexpop_catalogues)

# The page and its files beside the program, then the site finished for phones: its
# version in the page and the service worker, the icons, and compressed copies.
configure_file(${CMAKE_SOURCE_DIR}/web/page.js ${CMAKE_BINARY_DIR}/site/page.js COPYONLY)
set(site_stamp ${CMAKE_BINARY_DIR}/site-finished.stamp)
add_custom_command(OUTPUT ${site_stamp}
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web/finish-site.py ${CMAKE_BINARY_DIR}/site ${CMAKE_SOURCE_DIR}/web
  COMMAND ${CMAKE_COMMAND} -E touch ${site_stamp}
  DEPENDS hexpop ${CMAKE_SOURCE_DIR}/scripts/web/finish-site.py ${CMAKE_BINARY_DIR}/site/page.js
    ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
  COMMENT "Finishing the site: version, icons, compressed copies")
add_custom_target(hexpop_site ALL DEPENDS ${site_stamp})
