// The reference of the start-up benchmark: a bare Qt window, shown and painted, in a program that
// links Qt Widgets only.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(800, 600);
    w.show();
    QCoreApplication::processEvents();
    return 0;
}
