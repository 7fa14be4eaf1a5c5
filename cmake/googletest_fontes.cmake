# GoogleTest for a cross build: the build machine's libraries cannot go into a Windows
# program, so the framework is compiled from the sources that Debian ships (package
# googletest) with the same toolchain as the code under test. Nothing is downloaded.
set(VEREDA_GOOGLETEST_FONTES /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VEREDA_GOOGLETEST_FONTES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# It names its libraries GTest::gtest and GTest::gtest_main, as the installed package does.

# Listing a program's tests means running it; in a cross build that waits for ctest, which
# knows the emulator, instead of happening during the build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
