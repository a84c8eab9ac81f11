#include "shell/Application.h"
#include "app/Navigator.h"
#include "app/StartupBenchmark.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp"));
    natcomp::prepareApplication();
    natcomp::startBenchmarkIfAsked();
    natcomp::Navigator navigator;
    navigator.start();
    return app.exec();
}
