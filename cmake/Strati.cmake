# The layers of the program: logic libraries (ratings, runs, offers, print data) are plain C++ on
# Qt Core (Qt Gui for the report engine) and never reach Qt Widgets; widget code lives in the
# forms/ libraries beside them.
#
# selezione_logica(<target>...) marks targets as logic libraries:
#   - their own sources see cmake/solo-logica first, where the header every Qt Widgets header
#     includes stops the build ("#include <QWidget>" fails already, since no Widgets include path
#     is there; "#include <QtWidgets/QWidget>" fails on the guard);
#   - selezione_verifica_strati(), called once at the end of the configuration, fails when a
#     logic library links Qt Widgets, directly or through another library.

set(SELEZIONE_SOLO_LOGICA ${CMAKE_CURRENT_LIST_DIR}/solo-logica)

function(selezione_logica)
  foreach(t IN LISTS ARGN)
    target_include_directories(${t} BEFORE PRIVATE ${SELEZIONE_SOLO_LOGICA})
    set_property(GLOBAL APPEND PROPERTY SELEZIONE_LIBRERIE_LOGICHE ${t})
  endforeach()
endfunction()

# The targets `t` links, directly and through other targets.
function(_selezione_chiusura t visti_var)
  set(visti ${${visti_var}})
  set(dirette)
  get_target_property(tipo ${t} TYPE)
  if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
    get_target_property(l ${t} LINK_LIBRARIES)
    if(l)
      list(APPEND dirette ${l})
    endif()
  endif()
  get_target_property(il ${t} INTERFACE_LINK_LIBRARIES)
  if(il)
    list(APPEND dirette ${il})
  endif()
  foreach(d IN LISTS dirette)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" d "${d}")
    if(TARGET ${d} AND NOT d IN_LIST visti)
      list(APPEND visti ${d})
      _selezione_chiusura(${d} visti)
    endif()
  endforeach()
  set(${visti_var} ${visti} PARENT_SCOPE)
endfunction()

function(selezione_verifica_strati)
  get_property(logiche GLOBAL PROPERTY SELEZIONE_LIBRERIE_LOGICHE)
  foreach(t IN LISTS logiche)
    set(chiusura)
    _selezione_chiusura(${t} chiusura)
    foreach(d IN LISTS chiusura)
      if(d MATCHES "^Qt6?::(Widgets|PrintSupport|SvgWidgets|OpenGLWidgets)$")
        message(FATAL_ERROR "The logic library ${t} links ${d}: widget code belongs in a forms/ library.")
      endif()
    endforeach()
  endforeach()
endfunction()
