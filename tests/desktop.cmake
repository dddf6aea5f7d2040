# The desktop side: the game folder the scripts prepare, the installed files
# checked by the desktop's validators, a quiet start and one without a display.
add_test(NAME game_folder_test
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/game_folder_test.sh ${PROJECT_SOURCE_DIR}/scripts/game_folder.sh)
add_test(NAME install_test COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${PROJECT_BINARY_DIR})
add_test(NAME no_display_test COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh $<TARGET_FILE:zorbatrix>)
add_test(NAME quiet_console_test COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/quiet_console_test.sh $<TARGET_FILE:zorbatrix>)
set_tests_properties(game_folder_test install_test no_display_test quiet_console_test PROPERTIES TIMEOUT 60)

# What screen readers and UI automation see, through Qt's accessibility.
add_executable(accessibility_widget_test ${CMAKE_CURRENT_LIST_DIR}/accessibility_widget_test.cpp)
set_target_properties(accessibility_widget_test PROPERTIES AUTOMOC ON)
target_include_directories(accessibility_widget_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# Qt's private platform header switches accessibility on, as a screen reader would.
target_link_libraries(accessibility_widget_test PRIVATE zorbatrix_shell Qt6::Test Qt6::GuiPrivate)
add_test(NAME accessibility_widget_test COMMAND accessibility_widget_test)
set_tests_properties(accessibility_widget_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
