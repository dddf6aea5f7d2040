# The sound layer, played for real through SDL's disk audio driver.
add_executable(sound_player_test ${CMAKE_CURRENT_LIST_DIR}/sound_player_test.cpp)
target_link_libraries(sound_player_test PRIVATE zorbatrix_sound GTest::gtest GTest::gtest_main)
gtest_discover_tests(sound_player_test NO_PRETTY_VALUES PROPERTIES TIMEOUT 60)
