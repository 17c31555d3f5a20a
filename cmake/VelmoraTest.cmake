# SPDX-FileCopyrightText: 2026-2027 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every test has a time limit a few times its usual run, so that one that
# hangs fails in a minute or a few, not after CTest's default 25 minutes: a
# minute for a test that sets none (CTest's own default, DART_TESTING_TIMEOUT,
# which must be set before include(CTest) writes it into the build folder),
# and what velmora_test_timeout gives the others, ten minutes at most. Both
# are multiplied by VELMORA_TEST_TIMEOUT_SCALE: 3 in sanitized builds, which
# run several times slower (-DVELMORA_TEST_TIMEOUT_SCALE=<n> sets it by hand).
if(NOT DEFINED VELMORA_TEST_TIMEOUT_SCALE)
  if(VELMORA_SANITIZE)
    set(VELMORA_TEST_TIMEOUT_SCALE 3)
  else()
    set(VELMORA_TEST_TIMEOUT_SCALE 1)
  endif()
endif()
math(EXPR DART_TESTING_TIMEOUT "60 * ${VELMORA_TEST_TIMEOUT_SCALE}")

# velmora_test_timeout(<test> <seconds>)
# Gives <test> a time limit of <seconds> at full speed (at most 600), scaled
# as above.
function(velmora_test_timeout test seconds)
  if(NOT seconds MATCHES "^[1-9][0-9]*$" OR seconds GREATER 600)
    message(FATAL_ERROR "The time limit of the test ${test} is '${seconds}': give a whole number of seconds "
                        "from 1 to 600.")
  endif()
  math(EXPR seconds "${seconds} * ${VELMORA_TEST_TIMEOUT_SCALE}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${seconds})
endfunction()

# Qt's offscreen platform has one screen of 800 x 600 unless told otherwise,
# where the main window does not fit and opens zoomed down: the widget tests
# and the benchmarks run on a screen of 3840 x 2400, where it fits at every
# Qt scale they try, 300 % included.
set(VELMORA_OFFSCREEN_SCREEN ${PROJECT_BINARY_DIR}/offscreen-screen.json)
file(WRITE ${VELMORA_OFFSCREEN_SCREEN}
     "{ \"screens\": [ { \"name\": \"Offscreen\", \"x\": 0, \"y\": 0, \"width\": 3840, \"height\": 2400, "
     "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }\n")
set(VELMORA_OFFSCREEN_PLATFORM "offscreen:configfile=${VELMORA_OFFSCREEN_SCREEN}")

# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <seconds>])
# Builds one QtTest executable and registers it with CTest. Widget tests run on
# Qt's offscreen platform so they need no display. TIMEOUT gives the time
# limit of a test that needs longer than a minute.
function(velmora_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/lib)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=${VELMORA_OFFSCREEN_PLATFORM}"
    LABELS "${T_LABELS}")
  if(T_TIMEOUT)
    velmora_test_timeout(${name} ${T_TIMEOUT})
  endif()
endfunction()

# velmora_require_program(<var> <program> <debian package>)
# Sets <var> to the program that a test runs by name, as the tests' PATH finds
# it, and stops the configure step when it is missing: a test that cannot run
# is an error, never a test left out of the suite. Searched on every configure,
# so a program removed since the last one is noticed.
function(velmora_require_program var program package)
  unset(${var} CACHE) # an entry left by an older configure would stop the search
  unset(${var})
  find_program(${var} ${program} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH NO_CMAKE_SYSTEM_PATH
               NO_CMAKE_INSTALL_PREFIX)
  if(NOT ${var})
    message(FATAL_ERROR "${program} not found on PATH; the tests need it. Install the Debian package ${package} "
                        "(scripts/setup-debian.sh installs everything the tests use), or leave out the group of "
                        "tests that needs it (-DVELMORA_DISPLAY_TESTS=OFF, -DVELMORA_PACKAGING_TESTS=OFF, "
                        "-DVELMORA_SYSTEM_TESTS=OFF), or configure with -DBUILD_TESTING=OFF to build without the "
                        "tests.")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()
