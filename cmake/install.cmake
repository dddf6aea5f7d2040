# Installing the game as a desktop user expects it: `zorbatrix` on the PATH
# (a launcher that starts the program in the player's game folder), the cue
# sounds it copies there, a menu entry, AppStream metadata, themed icons, a
# manual page and the licence. Every place comes from GNUInstallDirs, so any
# prefix works; the launcher finds the program and the sounds relative to
# itself. The installed sounds (share/games/zorbatrix) live apart from the
# player's game folder (share/zorbatrix), so deleting that never loses them.
include(GNUInstallDirs)

# Debian puts a game's command in /usr/games (scripts/package.sh turns this on).
option(ZORBATRIX_GAMES_BINDIR "Install the launcher to games/ instead of the usual bin/" OFF)

set(zorbatrix_app_id example.zorba.zorbatrix)
if(ZORBATRIX_GAMES_BINDIR)
  set(zorbatrix_launcher_dir games)
else()
  set(zorbatrix_launcher_dir ${CMAKE_INSTALL_BINDIR})
endif()
set(zorbatrix_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/zorbatrix)
set(zorbatrix_sounds_dir ${CMAKE_INSTALL_DATADIR}/games/zorbatrix/sounds)
set(zorbatrix_translations_dir ${CMAKE_INSTALL_DATADIR}/games/zorbatrix/translations)
set(zorbatrix_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/zorbatrix)
get_directory_property(zorbatrix_theme_icon_sizes DIRECTORY assets/pictures DEFINITION zorbatrix_theme_icon_sizes)
set(zorbatrix_icon_dirs hicolor/scalable/apps)
foreach(size IN LISTS zorbatrix_theme_icon_sizes)
  list(APPEND zorbatrix_icon_dirs hicolor/${size}x${size}/apps)
endforeach()
list(TRANSFORM zorbatrix_icon_dirs PREPEND ${CMAKE_INSTALL_DATADIR}/icons/)
# Every folder a file goes to: the uninstall removes those the install made.
set(zorbatrix_install_dirs ${zorbatrix_launcher_dir} ${zorbatrix_program_dir} ${zorbatrix_sounds_dir}
    ${zorbatrix_translations_dir}
    ${zorbatrix_doc_dir} ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo ${zorbatrix_icon_dirs})

# Before the first file is copied, note which of those folders (and their
# parents below the prefix) the install is about to make.
set(zorbatrix_made_folders ${PROJECT_BINARY_DIR}/install_folders.txt)
install(CODE "set(zorbatrix_install_dirs \"${zorbatrix_install_dirs}\")
set(zorbatrix_made_folders \"${zorbatrix_made_folders}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/note_made_folders.cmake)

# The sound module is loaded from beside the program.
install(TARGETS zorbatrix RUNTIME DESTINATION ${zorbatrix_program_dir})
install(TARGETS zorbatrix-sound LIBRARY DESTINATION ${zorbatrix_program_dir})
# A stripped install (the package's) also drops the compilers' version notes,
# as Debian's own packages do.
foreach(file zorbatrix zorbatrix-sound.so)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${zorbatrix_program_dir}/${file}\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
endforeach()

# The launcher carries its own copy of the game-folder functions run.sh uses.
file(READ ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh ZORBATRIX_GAME_FOLDER_FUNCTIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh)
foreach(dir launcher program sounds translations)
  cmake_path(ABSOLUTE_PATH zorbatrix_${dir}_dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX}
             OUTPUT_VARIABLE zorbatrix_full_${dir}_dir)
endforeach()
cmake_path(RELATIVE_PATH zorbatrix_full_program_dir BASE_DIRECTORY ${zorbatrix_full_launcher_dir}
           OUTPUT_VARIABLE zorbatrix_program_from_launcher)
cmake_path(RELATIVE_PATH zorbatrix_full_sounds_dir BASE_DIRECTORY ${zorbatrix_full_launcher_dir}
           OUTPUT_VARIABLE ZORBATRIX_SOUNDS_FROM_BINDIR)
set(ZORBATRIX_PROGRAM_FROM_BINDIR ${zorbatrix_program_from_launcher}/zorbatrix)
# The program finds the translations relative to itself, wherever the prefix.
cmake_path(RELATIVE_PATH zorbatrix_full_translations_dir BASE_DIRECTORY ${zorbatrix_full_program_dir}
           OUTPUT_VARIABLE zorbatrix_translations_from_program)
target_compile_definitions(zorbatrix_shell PRIVATE
                           ZORBATRIX_TRANSLATIONS_FROM_PROGRAM="${zorbatrix_translations_from_program}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/zorbatrix.in ${PROJECT_BINARY_DIR}/packaging/zorbatrix @ONLY)
install(PROGRAMS ${PROJECT_BINARY_DIR}/packaging/zorbatrix DESTINATION ${zorbatrix_launcher_dir})

install(DIRECTORY ${PROJECT_BINARY_DIR}/sounds/ DESTINATION ${zorbatrix_sounds_dir}
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${zorbatrix_qm_files} DESTINATION ${zorbatrix_translations_dir})
# The menu entry and the AppStream metadata get their texts in every language
# from the translations (packaging/desktop_texts.cpp). The release the
# metadata describes is the project's VERSION.
add_executable(desktop_texts packaging/desktop_texts.cpp)
target_link_libraries(desktop_texts PRIVATE Qt6::Core)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml.in @ONLY)
set(zorbatrix_desktop_files)
foreach(template ${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.desktop.in
                 ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml.in)
  cmake_path(GET template FILENAME file)
  string(REGEX REPLACE "\\.in$" "" file "${file}")
  set(output ${PROJECT_BINARY_DIR}/packaging/${file})
  add_custom_command(OUTPUT ${output}
    COMMAND desktop_texts ${template} ${output} ${zorbatrix_qm_by_language}
    DEPENDS desktop_texts ${template} ${zorbatrix_qm_files} zorbatrix_translations
    VERBATIM)
  list(APPEND zorbatrix_desktop_files ${output})
endforeach()
add_custom_target(zorbatrix_desktop_files ALL DEPENDS ${zorbatrix_desktop_files})
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/pictures/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page (dated by the newest entry of CHANGELOG.md) and the change
# log in Debian's form, compressed without names or times so every build
# makes the same bytes.
set(zorbatrix_maintainer "Zorba Games <games@zorba.example>")
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md zorbatrix_newest REGEX "^## " LIMIT_COUNT 1)
string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+" ZORBATRIX_RELEASE_DATE "${zorbatrix_newest}")
set(ZORBATRIX_FULL_SOUNDS_DIR ${zorbatrix_full_sounds_dir})
set(ZORBATRIX_FULL_PROGRAM_DIR ${zorbatrix_full_program_dir})
configure_file(${PROJECT_SOURCE_DIR}/packaging/zorbatrix.6.in ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6 @ONLY)
set(zorbatrix_man_page ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6.gz)
set(zorbatrix_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${zorbatrix_man_page}
  COMMAND sh -c "gzip -9n --stdout '${PROJECT_BINARY_DIR}/packaging/zorbatrix.6' > '${zorbatrix_man_page}'"
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6 ${PROJECT_SOURCE_DIR}/packaging/zorbatrix.6.in
  VERBATIM)
add_custom_command(OUTPUT ${zorbatrix_changelog}
  COMMAND sh -c "sh '${PROJECT_SOURCE_DIR}/packaging/debian_changelog.sh' '${PROJECT_SOURCE_DIR}/CHANGELOG.md' \
zorbatrix '${zorbatrix_maintainer}' | gzip -9n > '${zorbatrix_changelog}'"
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.sh
  VERBATIM)
add_custom_target(zorbatrix_docs ALL DEPENDS ${zorbatrix_man_page} ${zorbatrix_changelog})
install(FILES ${zorbatrix_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${zorbatrix_changelog} ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${zorbatrix_doc_dir})

# `cmake --build build --target uninstall`: removes the files the last install
# listed in install_manifest.txt and the folders it made that are left empty.
# The player's game folder is no install's, so it stays.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -D manifest=${PROJECT_BINARY_DIR}/install_manifest.txt
          -D made_folders=${zorbatrix_made_folders} -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)

# The Debian package: `cpack -G DEB` in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME zorbatrix)
set(CPACK_PACKAGE_VENDOR "Zorba Games")
set(CPACK_PACKAGE_CONTACT "${zorbatrix_maintainer}")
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
# Qt's Wayland plugin lets a Wayland session show the window natively; without
# it Qt goes through XWayland. Qt's own translations give a translated game's
# message boxes their buttons in the same language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
