# The desktop side: the game folder the scripts prepare, the installed files
# checked by the desktop's validators, and a start without a display.
add_test(NAME game_folder_test
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/game_folder_test.sh ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh)
add_test(NAME install_test COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})
add_test(NAME no_display_test COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh $<TARGET_FILE:zorbatrix>)
set_tests_properties(game_folder_test install_test no_display_test PROPERTIES TIMEOUT 60)
