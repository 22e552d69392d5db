# selezione_add_test(<name> SOURCES ... LIBS ... [QT])
# One executable per test; GoogleTest unless QT is given (QtTest). Every test runs headless with
# the bundled program folder of this build at hand (the archives as the sources make them, never
# the user's), and with a home of its own under the build folder: whatever Qt, LibreOffice or the
# program keeps in the user's cache, configuration, data or documents folders stays there. The
# check "casa_utente_intatta" runs after every test and fails when the real ~/.cache or ~/.config
# changed meanwhile.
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
  set(casa ${CMAKE_BINARY_DIR}/casa-test/${name})
  file(MAKE_DIRECTORY ${casa}/.cache ${casa}/.config ${casa}/.local/share)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SELEZIONE_PROGRAM_DIR=${BUNDLED_DIR};SELEZIONE_SOURCE_DIR=${CMAKE_SOURCE_DIR};HOME=${casa};XDG_CACHE_HOME=${casa}/.cache;XDG_CONFIG_HOME=${casa}/.config;XDG_DATA_HOME=${casa}/.local/share"
    FIXTURES_REQUIRED casa_utente
    TIMEOUT 300)
endfunction()

# selezione_add_benchmark(<name> SOURCES ... LIBS ...): built with the tests, run by hand.
function(selezione_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} test_support benchmark::benchmark)
  add_dependencies(${name} archivi)
endfunction()

# The user's ~/.cache and ~/.config before the tests and after them (see selezione_add_test).
function(selezione_verifica_casa)
  set(elenco ${CMAKE_BINARY_DIR}/casa-utente-prima.txt)
  add_test(NAME casa_utente_fotografia
           COMMAND ${CMAKE_COMMAND} -DELENCO=${elenco} -DAZIONE=fotografa -P ${CMAKE_SOURCE_DIR}/cmake/CasaUtente.cmake)
  add_test(NAME casa_utente_intatta
           COMMAND ${CMAKE_COMMAND} -DELENCO=${elenco} -DAZIONE=confronta -P ${CMAKE_SOURCE_DIR}/cmake/CasaUtente.cmake)
  set_tests_properties(casa_utente_fotografia PROPERTIES FIXTURES_SETUP casa_utente)
  set_tests_properties(casa_utente_intatta PROPERTIES FIXTURES_CLEANUP casa_utente)
endfunction()
