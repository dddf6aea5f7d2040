# Widget tests: the real window on the offscreen platform.
add_executable(window_widget_test window_widget_test.cpp)
set_target_properties(window_widget_test PROPERTIES AUTOMOC ON)
target_include_directories(window_widget_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(window_widget_test PRIVATE zorbatrix_shell Qt6::Test)
add_test(NAME window_widget_test COMMAND window_widget_test)
set_tests_properties(window_widget_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
