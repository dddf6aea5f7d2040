# Installing the game as a desktop user expects it: `zorbatrix` on the PATH
# (a launcher that starts the program in the player's game folder), the cue
# sounds it copies there, a menu entry, AppStream metadata and themed icons.
# Every place comes from GNUInstallDirs, so any prefix works; the launcher
# finds the program and the sounds relative to itself.
include(GNUInstallDirs)

set(zorbatrix_app_id example.zorba.zorbatrix)
set(zorbatrix_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/zorbatrix)
set(zorbatrix_sounds_dir ${CMAKE_INSTALL_DATADIR}/zorbatrix/sounds)

# The sound module is loaded from beside the program.
install(TARGETS zorbatrix RUNTIME DESTINATION ${zorbatrix_program_dir})
install(TARGETS zorbatrix-sound LIBRARY DESTINATION ${zorbatrix_program_dir})

# The launcher carries its own copy of the game-folder functions run.sh uses.
file(READ ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh ZORBATRIX_GAME_FOLDER_FUNCTIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_LIBEXECDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE zorbatrix_libexec_from_bindir)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_DATADIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR}
           OUTPUT_VARIABLE zorbatrix_datadir_from_bindir)
set(ZORBATRIX_PROGRAM_FROM_BINDIR ${zorbatrix_libexec_from_bindir}/zorbatrix/zorbatrix)
set(ZORBATRIX_SOUNDS_FROM_BINDIR ${zorbatrix_datadir_from_bindir}/zorbatrix/sounds)
configure_file(${PROJECT_SOURCE_DIR}/packaging/zorbatrix.in ${PROJECT_BINARY_DIR}/packaging/zorbatrix @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/zorbatrix DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds/ DESTINATION ${zorbatrix_sounds_dir}
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The release it describes is the project's VERSION.
configure_file(${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/pictures/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME zorbatrix)
set(CPACK_PACKAGE_VENDOR "Zorba Games")
set(CPACK_PACKAGE_CONTACT "Zorba Games <games@zorba.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game: clear the field of coloured balls")
set(CPACK_PACKAGE_DESCRIPTION
    "Zorbatrix is a puzzle game played with the mouse. A click on a ball selects\n\
its group of same-coloured neighbours and shows what removing it is worth; a\n\
second click removes it. Bombs, a bonus for a cleared field and a high-score\n\
table with name entry.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://zorba.example/zorbatrix/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the window asks for by name (without them Qt falls back to
# whatever the system has and captions no longer fit) and the display
# plugins Qt loads at run time, which no linked library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-lato, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
include(CPack)
