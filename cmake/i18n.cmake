# The game's texts through GNU gettext (Debian's gettext package has the tools):
#   po/ravoliiga.pot   the template, made from the marked texts of the sources (target pot)
#   po/en.po           the English translation, compiled by msgfmt into
#                      <build>/locale/en/LC_MESSAGES/ravoliiga.mo, where the game finds it
#                      when it runs from the build tree, and installed under
#                      <prefix>/share/locale/en/LC_MESSAGES/
# Included from the top CMakeLists.txt before the game's targets.

find_program(MSGFMT_PROGRAM msgfmt REQUIRED)
find_program(XGETTEXT_PROGRAM xgettext)
find_program(MSGMERGE_PROGRAM msgmerge)
find_program(MSGATTRIB_PROGRAM msgattrib)

set(RAVOLIIGA_BUILD_LOCALE_DIR "${CMAKE_BINARY_DIR}/locale")
set(RAVOLIIGA_LANGUAGES en)
set(RAVOLIIGA_CATALOGUES)
foreach(lang ${RAVOLIIGA_LANGUAGES})
  set(mo ${RAVOLIIGA_BUILD_LOCALE_DIR}/${lang}/LC_MESSAGES/ravoliiga.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${RAVOLIIGA_BUILD_LOCALE_DIR}/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT_PROGRAM} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} catalogue")
  list(APPEND RAVOLIIGA_CATALOGUES ${mo})
endforeach()
add_custom_target(catalogues ALL DEPENDS ${RAVOLIIGA_CATALOGUES})

# The template from every source that holds texts; en.po then takes the new texts
# (`make pot` at the top runs this).
if(XGETTEXT_PROGRAM AND MSGMERGE_PROGRAM AND MSGATTRIB_PROGRAM)
  file(GLOB_RECURSE RAVOLIIGA_TEXT_SOURCES CONFIGURE_DEPENDS
    RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
  list(SORT RAVOLIIGA_TEXT_SOURCES)
  add_custom_target(pot
    COMMAND ${XGETTEXT_PROGRAM} --from-code=UTF-8 --language=C++ --keyword=tr --keyword=N_ --keyword=NN_:1,2
            --keyword=trn:1,2 --add-comments=TRANSLATORS: --sort-by-file --no-wrap
            --package-name=ravoliiga --package-version=${PROJECT_VERSION}
            --msgid-bugs-address=ravoliiga@example.org
            -o po/ravoliiga.pot ${RAVOLIIGA_TEXT_SOURCES}
    # (without its time, so that the same sources give the same template)
    COMMAND sed -i /^.POT-Creation-Date:/d po/ravoliiga.pot
    COMMAND ${MSGMERGE_PROGRAM} --quiet --update --backup=none --no-wrap --no-fuzzy-matching
            po/en.po po/ravoliiga.pot
    # (the texts no longer in the sources go)
    COMMAND ${MSGATTRIB_PROGRAM} --no-obsolete --no-wrap -o po/en.po po/en.po
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making po/ravoliiga.pot and bringing po/en.po up to date")
endif()
