# The web build (emcmake cmake, Emscripten): the game's own sources and the page's front end
# (src/platform/web) into ravoliiga.js, ravoliiga.wasm and ravoliiga.data beside the page's
# files. Left out, as they cannot work in a page: the terminal front end (curses, chafa,
# signals) and the save's file and its writer thread (save/save_game.cpp); the page's saver
# writes the same JSON into the browser's storage.
#   RAVOLIIGA_NATIVE_BUILD: a native build folder, for the data files, the pictures, the
#   icon its tools made and the English catalogue msgfmt compiled.
set(RAVOLIIGA_NATIVE_BUILD "" CACHE PATH "A native build folder (its data/ and icons/)")
set(RAVOLIIGA_WEB_DATA ${RAVOLIIGA_NATIVE_BUILD}/data)
set(RAVOLIIGA_WEB_ICON ${RAVOLIIGA_NATIVE_BUILD}/icons/64x64/ravoliiga.png)
# The English catalogue msgfmt compiled there (the page reads it with its own reader).
set(RAVOLIIGA_WEB_LOCALE ${RAVOLIIGA_NATIVE_BUILD}/locale)
if(NOT EXISTS "${RAVOLIIGA_WEB_DATA}/ravo26.kuv" OR NOT EXISTS "${RAVOLIIGA_WEB_ICON}"
   OR NOT EXISTS "${RAVOLIIGA_WEB_LOCALE}/en/LC_MESSAGES/ravoliiga.mo")
  message(FATAL_ERROR "RAVOLIIGA_NATIVE_BUILD must name a native build folder (make web does)")
endif()

# Header-only libraries from the host, in a folder of their own: -I/usr/include would bring
# the host's C library headers in.
set(WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(COPY /usr/include/nlohmann /usr/include/fmt DESTINATION ${WEB_INCLUDE})

# Every room of src/ (a room added later comes in by itself), but the program of the
# terminal and the parts named above.
file(GLOB_RECURSE WEB_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/*.cpp)
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/platform/(term|web)/.*")
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/save/save_game\\.cpp$")
# The catalogue's lookup: not the C library's gettext, which this one does not have, but our
# reader of the same compiled catalogue.
list(FILTER WEB_CORE_SOURCES EXCLUDE REGEX ".*/platform/i18n_gettext\\.cpp$")
set(WEB_I18N_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/web/web_i18n.cpp
                     ${CMAKE_SOURCE_DIR}/src/platform/web/mo_catalogue.cpp)
list(APPEND WEB_CORE_SOURCES ${WEB_I18N_SOURCES})

# -O3 with link-time optimisation, and the WebAssembly features every browser of the last
# years has: float-to-int conversions without range checks around each, memory.fill and
# memory.copy, sign extension. The in-memory game of bench/ takes about 1.65 times the
# native game's time under Node with them (2.0 before the game's hot paths were kept free of
# pending destructors, see doc/web.md), 2.6 at plain -O2 then.
set(RAVOLIIGA_WEB_OPT "-O3;-flto;-mnontrapping-fptoint;-mbulk-memory;-msign-ext" CACHE STRING
    "The web build's optimisation flags")
# clang 14 takes an explicit specialization of a variable template, used through the
# template, for an unused variable (save/state_copy.cpp).
set(WEB_COMPILE_OPTIONS -Wall -Wextra -Wno-unused-const-variable -fexceptions ${RAVOLIIGA_WEB_OPT})
# The game catches its own exceptions (the end of the program, a replay's end): Emscripten's
# exceptions by JavaScript, which Asyncify can suspend through.
set(WEB_LINK_OPTIONS -fexceptions ${RAVOLIIGA_WEB_OPT} -sALLOW_MEMORY_GROWTH=1 -sDYNAMIC_EXECUTION=0)

add_library(ravoliiga_web_core STATIC ${WEB_CORE_SOURCES})
target_include_directories(ravoliiga_web_core PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(ravoliiga_web_core SYSTEM PUBLIC ${WEB_INCLUDE})
target_compile_options(ravoliiga_web_core PUBLIC ${WEB_COMPILE_OPTIONS})
target_compile_definitions(ravoliiga_web_core PRIVATE RAVOLIIGA_BUILD_DATA_DIR="/data"
                                                      RAVOLIIGA_VERSION="${PROJECT_VERSION}")

# The page's program.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
list(REMOVE_ITEM WEB_SOURCES ${WEB_I18N_SOURCES})
add_executable(ravoliiga ${WEB_SOURCES})
target_link_libraries(ravoliiga PRIVATE ravoliiga_web_core)
target_link_options(ravoliiga PRIVATE ${WEB_LINK_OPTIONS}
  -sENVIRONMENT=web -sASYNCIFY=1 -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_rl_web_check_save]"
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8]"
  # (SHELL: keeps the second --preload-file, which CMake would take for a repeated option)
  "SHELL:--preload-file ${RAVOLIIGA_WEB_DATA}@/data"
  "SHELL:--preload-file ${RAVOLIIGA_WEB_LOCALE}@/locale")
set_property(TARGET ravoliiga APPEND PROPERTY LINK_DEPENDS
             ${RAVOLIIGA_WEB_LOCALE}/en/LC_MESSAGES/ravoliiga.mo)

# The page's own files beside the program, the font and the licences of what is bundled.
set(WEB_PAGE_FILES index.html page.js page.css cursor.gif)
foreach(f ${WEB_PAGE_FILES})
  configure_file(${CMAKE_SOURCE_DIR}/web/${f} ${CMAKE_BINARY_DIR}/${f} COPYONLY)
endforeach()
set(RAVOLIIGA_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf CACHE FILEPATH
    "The page's monospace font (Debian's fonts-dejavu-core)")
# The font cut to the characters the page can show (tools/web_font_characters.py says which),
# its hinting, metrics and names kept, as WOFF2: 27 kB instead of the whole font's 343 kB
# (doc/web.md). Its layout tables stay (without them it would be 0.1 kB smaller).
find_program(PYTHON3_PROGRAM python3 REQUIRED)
find_program(PYFTSUBSET_PROGRAM pyftsubset REQUIRED)
file(GLOB_RECURSE WEB_FONT_TEXTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/po/en.po
     ${CMAKE_SOURCE_DIR}/data/*.lge ${CMAKE_SOURCE_DIR}/data/*.div ${CMAKE_SOURCE_DIR}/data/*.lst
     ${CMAKE_SOURCE_DIR}/web/*.html ${CMAKE_SOURCE_DIR}/web/*.js ${CMAKE_SOURCE_DIR}/web/*.css)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/DejaVuSansMono.woff2
  COMMAND ${PYTHON3_PROGRAM} ${CMAKE_SOURCE_DIR}/tools/web_font_characters.py
          ${CMAKE_BINARY_DIR}/CMakeFiles/web_font_characters.txt ${CMAKE_SOURCE_DIR}
  COMMAND ${PYFTSUBSET_PROGRAM} ${RAVOLIIGA_WEB_FONT}
          --unicodes-file=${CMAKE_BINARY_DIR}/CMakeFiles/web_font_characters.txt
          --name-IDs=* --name-languages=* --drop-tables+=FFTM --flavor=woff2
          --output-file=${CMAKE_BINARY_DIR}/DejaVuSansMono.woff2
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_font_characters.py ${RAVOLIIGA_WEB_FONT} ${WEB_FONT_TEXTS}
  COMMENT "The page's font: the characters it can show"
  VERBATIM)
add_custom_target(web_font ALL DEPENDS ${CMAKE_BINARY_DIR}/DejaVuSansMono.woff2)
configure_file(${RAVOLIIGA_WEB_ICON} ${CMAKE_BINARY_DIR}/ravoliiga.png COPYONLY)
configure_file(/usr/share/doc/fonts-dejavu-core/copyright ${CMAKE_BINARY_DIR}/DejaVuSansMono.LICENSE
               COPYONLY)

# The 100-season game on the in-memory front end under Node, for the benchmark against the
# same program built natively.
add_executable(games_in_memory ${CMAKE_SOURCE_DIR}/bench/games_in_memory.cpp
                               ${CMAKE_SOURCE_DIR}/tests/support/test_game.cpp)
target_include_directories(games_in_memory PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(games_in_memory PRIVATE ravoliiga_web_core)
target_compile_definitions(games_in_memory PRIVATE RAVOLIIGA_SOURCE_DATA_DIR="/data"
                                                   RAVOLIIGA_BUILD_DATA_DIR="/data")
target_link_options(games_in_memory PRIVATE ${WEB_LINK_OPTIONS} -sENVIRONMENT=node
  --embed-file ${RAVOLIIGA_WEB_DATA}@/data)
