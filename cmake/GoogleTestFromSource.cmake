# GoogleTest for a cross build, compiled from Debian's sources (the googletest
# package) with the target's compiler; its own CMake files give GTest::gtest
# and GTest::gtest_main, as find_package(GTest) does in a native build.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
