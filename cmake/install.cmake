# The installed layout is that of a Debian game, under any prefix:
#   <prefix>/games/ravoliiga                        the program
#   <prefix>/lib/games/ravoliiga/ravoliiga-terminal.so  its terminal front end (curses, chafa)
#   <prefix>/share/games/ravoliiga/                 the data files and pictures
#   <prefix>/share/locale/en/LC_MESSAGES/ravoliiga.mo  the English catalogue
#   <prefix>/share/man/man6/ravoliiga.6.gz          the manual page
#   <prefix>/share/applications/ravoliiga.desktop   the desktop entry
#   <prefix>/share/icons/hicolor/NxN/apps/ravoliiga.png
#   <prefix>/share/doc/ravoliiga/                   copyright and changelog.gz
# The program finds its data from its own place (../share/games/ravoliiga), so the same
# build serves `cmake --install` under any prefix and the Debian package (CPack, /usr).
# Included from the top CMakeLists.txt after the game's targets.

set(RAVOLIIGA_GAMES_DATA_DIR ${CMAKE_INSTALL_DATADIR}/games/ravoliiga)
set(RAVOLIIGA_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(RAVOLIIGA_ICON_SIZES 64 128)
find_program(GZIP_PROGRAM gzip REQUIRED)

# Manual page and changelog, compressed as Debian wants them: the most, without a name or
# a time stamp, so that the same sources give the same bytes.
configure_file(${CMAKE_SOURCE_DIR}/doc/ravoliiga.6.in ${RAVOLIIGA_DOC_BUILD_DIR}/ravoliiga.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog ${RAVOLIIGA_DOC_BUILD_DIR}/changelog COPYONLY)
set(RAVOLIIGA_DOC_OUTPUTS)
foreach(f ravoliiga.6 changelog)
  add_custom_command(
    OUTPUT ${RAVOLIIGA_DOC_BUILD_DIR}/${f}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${RAVOLIIGA_DOC_BUILD_DIR}/${f}
    DEPENDS ${RAVOLIIGA_DOC_BUILD_DIR}/${f}
    COMMENT "Compressing ${f}")
  list(APPEND RAVOLIIGA_DOC_OUTPUTS ${RAVOLIIGA_DOC_BUILD_DIR}/${f}.gz)
endforeach()

# The icon, drawn from the title picture.
add_executable(make_icon tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE ravoliiga_core)
ravoliiga_set_options(make_icon)
set(RAVOLIIGA_ICON_OUTPUTS)
foreach(size ${RAVOLIIGA_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/ravoliiga.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND make_icon ${RAVOLIIGA_BUILD_DATA_DIR} ${icon} ${size}
    DEPENDS make_icon ${PICTURE_FILES}
    COMMENT "Drawing the ${size} x ${size} icon")
  list(APPEND RAVOLIIGA_ICON_OUTPUTS ${icon})
endforeach()
add_custom_target(install_files ALL DEPENDS ${RAVOLIIGA_DOC_OUTPUTS} ${RAVOLIIGA_ICON_OUTPUTS})

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS ravoliiga RUNTIME DESTINATION games)
install(TARGETS ravoliiga_terminal LIBRARY DESTINATION ${RAVOLIIGA_MODULE_DIR})
install(FILES ${PICTURE_FILES} DESTINATION ${RAVOLIIGA_GAMES_DATA_DIR})
foreach(f ${DATA_TEXT_FILES})
  install(FILES ${CMAKE_SOURCE_DIR}/data/${f} DESTINATION ${RAVOLIIGA_GAMES_DATA_DIR})
endforeach()
foreach(lang ${RAVOLIIGA_LANGUAGES})
  install(FILES ${RAVOLIIGA_BUILD_LOCALE_DIR}/${lang}/LC_MESSAGES/ravoliiga.mo
          DESTINATION ${CMAKE_INSTALL_LOCALEDIR}/${lang}/LC_MESSAGES)
endforeach()
install(FILES ${RAVOLIIGA_DOC_BUILD_DIR}/ravoliiga.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/ravoliiga.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${RAVOLIIGA_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/ravoliiga.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${RAVOLIIGA_DOC_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: `cmake --build build --target package`, or `make package` at the top.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ravoliiga)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Ravoliiga developers <ravoliiga@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ice hockey management game for the terminal")
# Lines of at most 80 characters, as the control file wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "RAVOLIIGA'26 is a single-player ice hockey management game for an 80 x 25\n"
  "text screen in 16 colours, with every screen text in Finnish or English.\n"
  "The player manages one club of a two-tier competition through up to 100\n"
  "seasons of match days, play-offs, promotion and relegation, spends the\n"
  "club's money between match days, and answers every question by typing a\n"
  "line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/package_strip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
