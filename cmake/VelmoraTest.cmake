# velmora_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>])
# Builds one QtTest executable and registers it with CTest. Widget tests run on
# Qt's offscreen platform so they need no display.
function(velmora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/lib)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS "${T_LABELS}")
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
                        "(scripts/setup-debian.sh installs everything the tests use), "
                        "or configure with -DBUILD_TESTING=OFF to build without the tests.")
  endif()
  set(${var} ${${var}} PARENT_SCOPE)
endfunction()
