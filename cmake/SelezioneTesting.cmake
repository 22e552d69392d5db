# selezione_add_test(<name> SOURCES ... LIBS ... [QT])
# One executable per test; GoogleTest unless QT is given (QtTest). Every test runs headless with
# the bundled program folder of this build at hand (the archives as the sources make them, never
# the user's).
function(selezione_add_test name)
  cmake_parse_arguments(T "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support moduli_collegati)
  if(T_QT)
    target_link_libraries(${name} PRIVATE Qt6::Test)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  add_dependencies(${name} archivi)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELEZIONE_PROGRAM_DIR=${BUNDLED_DIR};SELEZIONE_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()

# selezione_add_benchmark(<name> SOURCES ... LIBS ...): built with the tests, run by hand.
function(selezione_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} test_support benchmark::benchmark)
  add_dependencies(${name} archivi)
endfunction()
