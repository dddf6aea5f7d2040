# The drawn pictures, read back through the resources the game links.
add_executable(zorbatrix-pictures-tests ${CMAKE_CURRENT_LIST_DIR}/pictures_test.cpp)
target_link_libraries(zorbatrix-pictures-tests PRIVATE zorbatrix_pictures Qt6::Gui GTest::gtest GTest::gtest_main)
gtest_discover_tests(zorbatrix-pictures-tests NO_PRETTY_VALUES PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
