// Seen only by the sources of a logic library (see cmake/Strati.cmake): every Qt Widgets header
// includes this one first, so a widget header in a logic library stops its build here.
#error "A logic library includes a Qt Widgets header: widget code belongs in a forms/ library."
