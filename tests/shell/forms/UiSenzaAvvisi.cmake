# Every window description (.ui) under src/ goes through Qt's uic without a warning: a warning in
# the build log (a name used twice, a property uic does not know) hides the ones that matter.
# Run by CTest: cmake -DUIC=<uic> -DSORGENTI=<src folder> -P UiSenzaAvvisi.cmake
file(GLOB_RECURSE descrizioni "${SORGENTI}/*.ui")
set(avvisi "")
foreach(ui IN LISTS descrizioni)
  execute_process(COMMAND "${UIC}" "${ui}" OUTPUT_QUIET ERROR_VARIABLE errore RESULT_VARIABLE esito)
  if(NOT esito EQUAL 0 OR NOT errore STREQUAL "")
    string(APPEND avvisi "${ui}: ${errore}\n")
  endif()
endforeach()
list(LENGTH descrizioni quante)
if(quante EQUAL 0)
  message(FATAL_ERROR "no .ui file found under ${SORGENTI}")
endif()
if(NOT avvisi STREQUAL "")
  message(FATAL_ERROR "uic warnings:\n${avvisi}")
endif()
message(STATUS "${quante} window descriptions, no warning")
