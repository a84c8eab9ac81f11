/*
 * Finds a poppler tool on PATH, runs it for up to 60 s and returns its standard output as UTF-8.
 * pdfText asks pdftotext for UTF-8 text on standard output (the "-" target) and strips every
 * whitespace character.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

QString popplerText(const char* tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return QStringLiteral("%1 is missing (Debian package poppler-utils)").arg(QString::fromLatin1(tool));
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path)
{
    return popplerText("pdftotext", {"-enc", "UTF-8", path, "-"}).remove(QRegularExpression(QStringLiteral("\\s")));
}
