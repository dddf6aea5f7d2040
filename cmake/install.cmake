# Installing the game as a desktop user expects it: `zorbatrix` on the PATH
# (a launcher that starts the program in the player's game folder), the cue
# sounds it copies there, a menu entry, AppStream metadata, themed icons and a
# manual page. Every place comes from GNUInstallDirs, so any prefix works; the
# launcher finds the program and the sounds relative to itself. Files only
# one distribution wants (Debian's change log and copyright) are its
# package's, not the install's.
include(GNUInstallDirs)

# Debian's layout for games (its policy): the command in games/ and the data
# in share/games/zorbatrix. debian/rules turns it on.
option(ZORBATRIX_GAMES_LAYOUT "Install the launcher to games/ and the data to share/games/zorbatrix" OFF)
set(ZORBATRIX_DATA_DIR "" CACHE PATH
    "Where the sounds and translations go, below the prefix (empty: share/zorbatrix, or share/games/zorbatrix with ZORBATRIX_GAMES_LAYOUT)")

if(ZORBATRIX_GAMES_LAYOUT)
  set(zorbatrix_launcher_dir games)
  set(zorbatrix_data_dir ${CMAKE_INSTALL_DATADIR}/games/zorbatrix)
else()
  set(zorbatrix_launcher_dir ${CMAKE_INSTALL_BINDIR})
  set(zorbatrix_data_dir ${CMAKE_INSTALL_DATADIR}/zorbatrix)
endif()
if(ZORBATRIX_DATA_DIR)
  set(zorbatrix_data_dir ${ZORBATRIX_DATA_DIR})
endif()
set(zorbatrix_program_dir ${CMAKE_INSTALL_LIBEXECDIR}/zorbatrix)
set(zorbatrix_sounds_dir ${zorbatrix_data_dir}/sounds)
set(zorbatrix_translations_dir ${zorbatrix_data_dir}/translations)
get_directory_property(zorbatrix_theme_icon_sizes DIRECTORY assets/pictures DEFINITION zorbatrix_theme_icon_sizes)
set(zorbatrix_icon_dirs hicolor/scalable/apps)
foreach(size IN LISTS zorbatrix_theme_icon_sizes)
  list(APPEND zorbatrix_icon_dirs hicolor/${size}x${size}/apps)
endforeach()
list(TRANSFORM zorbatrix_icon_dirs PREPEND ${CMAKE_INSTALL_DATADIR}/icons/)
# Every folder a file goes to: the uninstall removes those the install made.
set(zorbatrix_install_dirs ${zorbatrix_launcher_dir} ${zorbatrix_program_dir} ${zorbatrix_sounds_dir}
    ${zorbatrix_translations_dir} ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_DATADIR}/applications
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
# from the translations (packaging/desktop_texts.cpp); the metadata's releases
# come from CHANGELOG.md, whose newest entry is the project's VERSION.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md zorbatrix_newest REGEX "^## " LIMIT_COUNT 1)
string(REGEX MATCH "^## ([^ ]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)" zorbatrix_newest "${zorbatrix_newest}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "CHANGELOG.md's newest entry (${CMAKE_MATCH_1}) is not the project's version ${PROJECT_VERSION}")
endif()
set(ZORBATRIX_RELEASE_DATE ${CMAKE_MATCH_2})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
add_executable(desktop_texts packaging/desktop_texts.cpp)
target_link_libraries(desktop_texts PRIVATE Qt6::Core)
target_include_directories(desktop_texts PRIVATE ${PROJECT_SOURCE_DIR}/src)
set(zorbatrix_desktop_files)
foreach(template ${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.desktop.in
                 ${PROJECT_SOURCE_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml.in)
  cmake_path(GET template FILENAME file)
  string(REGEX REPLACE "\\.in$" "" file "${file}")
  set(output ${PROJECT_BINARY_DIR}/packaging/${file})
  add_custom_command(OUTPUT ${output}
    COMMAND desktop_texts --releases ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${template} ${output}
            ${zorbatrix_qm_by_language}
    DEPENDS desktop_texts ${template} ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${zorbatrix_qm_files} zorbatrix_translations
    VERBATIM)
  list(APPEND zorbatrix_desktop_files ${output})
endforeach()
add_custom_target(zorbatrix_desktop_files ALL DEPENDS ${zorbatrix_desktop_files})
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${zorbatrix_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_BINARY_DIR}/pictures/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page, dated by the newest entry of CHANGELOG.md, installed plain:
# each distribution's packaging compresses manual pages its own way.
set(ZORBATRIX_FULL_SOUNDS_DIR ${zorbatrix_full_sounds_dir})
set(ZORBATRIX_FULL_PROGRAM_DIR ${zorbatrix_full_program_dir})
set(ZORBATRIX_FULL_TRANSLATIONS_DIR ${zorbatrix_full_translations_dir})
# Its KEYS section and the numbers of its rules come from the game's own list
# of keys and its rules (doc_texts).
configure_file(${PROJECT_SOURCE_DIR}/packaging/zorbatrix.6.in ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6.unfilled @ONLY)
add_executable(doc_texts packaging/doc_texts.cpp)
target_include_directories(doc_texts PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6
  COMMAND doc_texts --man ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6.unfilled ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6
  DEPENDS doc_texts ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6.unfilled
  VERBATIM)
add_custom_target(zorbatrix_man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/zorbatrix.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# `cmake --build build --target uninstall`: removes the files the last install
# listed in install_manifest.txt and the folders it made that are left empty.
# The player's game folder is no install's, so it stays.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -D manifest=${PROJECT_BINARY_DIR}/install_manifest.txt
          -D made_folders=${zorbatrix_made_folders} -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  VERBATIM)
