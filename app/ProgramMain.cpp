#include "app/ProgramMain.h"

#include <QApplication>
#include <QMainWindow>

int ProgramMain(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Stratavon by Zelkor Engineering");
    w.show();
    return app.exec();
}
