/*
 * Shows a bare Qt widget and runs until it is closed.
 */
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(720, 1280);
    window.show();
    return QApplication::exec();
}
