# The high-score line, file, table and name entry. Every test runs in a
# scratch folder, so no "HiScore.dat" lands in the build tree.
add_executable(score_tests
  ${CMAKE_CURRENT_LIST_DIR}/support/board_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/support/scratch_working_directory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_table_test.cpp
)
target_include_directories(score_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(score_tests PRIVATE zorbatrix_core GTest::gtest GTest::gtest_main)
gtest_discover_tests(score_tests)

# Name entry and table through the real window on Qt's offscreen platform.
add_executable(score_widget_test ${CMAKE_CURRENT_LIST_DIR}/score_widget_test.cpp)
set_target_properties(score_widget_test PROPERTIES AUTOMOC ON)
target_include_directories(score_widget_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(score_widget_test PRIVATE zorbatrix_shell Qt6::Test)
add_test(NAME score_widget_test COMMAND score_widget_test)
set_tests_properties(score_widget_test PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
