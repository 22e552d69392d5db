// Built only by the test famiglia_strati_logici, as a logic library: it must not compile.
#include <QtWidgets/QWidget>

int violazioneStrati() { return QWidget().isVisible() ? 1 : 0; }
