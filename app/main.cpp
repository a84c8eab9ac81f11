#include "shell/Application.h"
#include "app/Navigator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp"));
    natcomp::prepareApplication();
    natcomp::Navigator navigator;
    navigator.start();
    return app.exec();
}
