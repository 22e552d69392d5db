# The modules of the program: parts loaded the first time they are needed (src/shell/Moduli.h), so
# that the libraries only they use are not loaded at every start.
#
# selezione_modulo(<name> <sources>... LIBS <libraries>...) makes the plug-in "lib<name>.so" in the
# program folder beside the executable, built whenever the executable is. Its libraries hold the
# implementation (the tests link them directly); every symbol must resolve within them and Qt.

function(selezione_modulo name)
  cmake_parse_arguments(M "" "" "LIBS" ${ARGN})
  add_library(${name} MODULE ${M_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROGRAM_DIR} PREFIX "lib")
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Nothing left to the executable, and only the plug-in's entry points exported.
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  endif()
  set_property(GLOBAL APPEND PROPERTY SELEZIONE_MODULI ${name})
endfunction()
