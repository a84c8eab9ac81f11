#pragma once

#include <QString>
#include <QStringList>

// What a poppler tool prints for a PDF (pdftotext, pdfinfo); when the tool
// is missing, a text that says so and matches no figure.
QString popplerText(const char* tool, const QStringList& arguments);

// The text of a PDF as pdftotext gives it, with every blank removed.
QString pdfText(const QString& path);
