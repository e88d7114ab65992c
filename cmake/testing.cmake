# GoogleTest: natively the system's package (Debian's libgtest-dev). The cross builds
# cannot use it, as it is built for the build machine; they build GoogleTest from the
# system's sources (Debian's googletest) with the project's own compiler, so that the
# same tests run (through the cross-compiling emulator) under Wine. The guard matters:
# the toolchain files let find_package search the build machine's folders too, where
# it would find that package.
enable_testing()

if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest CONFIG QUIET)
endif()
if(TARGET GTest::gtest)
  add_library(gtest ALIAS GTest::gtest)
else()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  # Built with its own flags: the project's warnings are set on the project's targets.
  add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

if(CMAKE_CROSSCOMPILING)
  set(R803_TEST_LABEL wine)
else()
  set(R803_TEST_LABEL unit)
endif()

# r803_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable (tests/CMakeLists.txt makes one per layer); it runs through the
# emulator when cross-compiling.
function(r803_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest)
  if(WIN32)
    # Console program: the tests print to the terminal under Wine.
    target_link_options(${name} PRIVATE -mconsole)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS "${R803_TEST_LABEL}" TIMEOUT 600)
endfunction()
