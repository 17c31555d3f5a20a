# SPDX-License-Identifier: GPL-3.0-or-later
# Every test has a time limit a few times its usual run, so that one that
# hangs fails in a minute or a few, not after CTest's default 25 minutes. A
# test's TIMEOUT property, where a directory sets one, is that limit at full
# speed; a test with none gets VELMORA_TEST_TIMEOUT. At the end of each test
# directory every limit is multiplied by VELMORA_TEST_TIMEOUT_SCALE: 3 in
# sanitized builds, which run several times slower (-DVELMORA_TEST_TIMEOUT_SCALE=<n>
# sets it by hand).
if(NOT DEFINED VELMORA_TEST_TIMEOUT_SCALE)
  if(VELMORA_SANITIZE)
    set(VELMORA_TEST_TIMEOUT_SCALE 3)
  else()
    set(VELMORA_TEST_TIMEOUT_SCALE 1)
  endif()
endif()
set(VELMORA_TEST_TIMEOUT 60) # seconds, at full speed, for a test that sets no limit

# Sets the limits of the current directory's tests when the directory has been
# read to its end, so that a TIMEOUT set after the test is registered counts.
# Every function here that a test directory calls arranges it.
function(velmora_time_tests)
  get_property(timed GLOBAL PROPERTY VELMORA_TIMED_DIRECTORIES)
  if(NOT CMAKE_CURRENT_SOURCE_DIR IN_LIST timed)
    set_property(GLOBAL APPEND PROPERTY VELMORA_TIMED_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR})
    cmake_language(DEFER CALL _velmora_scale_timeouts)
  endif()
endfunction()

function(_velmora_scale_timeouts)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT seconds)
    if(NOT seconds) # unset, or 0, which would mean no limit
      set(seconds ${VELMORA_TEST_TIMEOUT})
    endif()
    math(EXPR seconds "${seconds} * ${VELMORA_TEST_TIMEOUT_SCALE}")
    set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
  endforeach()
endfunction()

# velmora_check_test_timeouts(<source dir>)
# Stops the configure step when a directory at or below <source dir> holds
# tests but never called velmora_time_tests (directly or through
# velmora_add_test or velmora_require_program): its tests would have no limit.
function(velmora_check_test_timeouts dir)
  get_property(timed GLOBAL PROPERTY VELMORA_TIMED_DIRECTORIES)
  set(untimed)
  set(dirs ${dir})
  while(dirs)
    list(POP_FRONT dirs current)
    get_property(tests DIRECTORY ${current} PROPERTY TESTS)
    if(tests AND NOT current IN_LIST timed)
      list(APPEND untimed ${tests})
    endif()
    get_property(below DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${below})
  endwhile()
  if(untimed)
    list(JOIN untimed ", " names)
    message(FATAL_ERROR "No time limit for the tests ${names}: call velmora_time_tests() in their directory "
                        "(cmake/VelmoraTest.cmake).")
  endif()
endfunction()

# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <seconds>])
# Builds one QtTest executable and registers it with CTest. Widget tests run on
# Qt's offscreen platform so they need no display. TIMEOUT gives the time
# limit of a test that needs longer than VELMORA_TEST_TIMEOUT.
function(velmora_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/lib)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS "${T_LABELS}")
  if(T_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
  endif()
  velmora_time_tests()
endfunction()

# velmora_require_program(<var> <program> <debian package>)
# Sets <var> to the program that a test runs by name, as the tests' PATH finds
# it, and stops the configure step when it is missing: a test that cannot run
# is an error, never a test left out of the suite. Searched on every configure,
# so a program removed since the last one is noticed.
function(velmora_require_program var program package)
  velmora_time_tests() # a directory that needs a program registers tests of its own
  unset(${var} CACHE) # an entry left by an older configure would stop the search
  unset(${var})
  find_program(${var} ${program} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH
               NO_CMAKE_INSTALL_PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "${program} not found on PATH; the tests need it. Install the Debian package ${package} "
                        "(scripts/setup-debian.sh installs everything the tests use), or leave out the group of "
                        "tests that needs it (-DVELMORA_DISPLAY_TESTS=OFF, -DVELMORA_PACKAGING_TESTS=OFF), or "
                        "configure with -DBUILD_TESTING=OFF to build without the tests.")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()
