#include "shell/Fonts.h"
#include "app/Navigator.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("natcomp"));
    natcomp::installFontSubstitutions();
    natcomp::Navigator navigator;
    navigator.start();
    return app.exec();
}
