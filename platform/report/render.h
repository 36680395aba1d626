#pragma once
// Painting laid-out pages: on any painter at any resolution, into an image,
// into a PDF file, and onto a paged device such as a printer.

#include "platform/report/layout.h"

#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace ravo::report {

// Paints one page with the painter's origin at the page's top-left corner;
// dotsPerInch is the painter's resolution.
void paintPage(QPainter &painter, const Page &page, double dotsPerInch);

// The page as an image at the resolution, white paper.
QImage renderPage(const Page &page, double dotsPerInch);

// Paints pages from..to (1-based, inclusive) onto the device, one device page
// each, A4 portrait without device margins. False when the device cannot be
// painted on.
bool paintDocument(QPagedPaintDevice &device, const Document &doc, int from = 1, int to = -1);

// Writes the document as a PDF. The file is written beside its final name
// and renamed into place only when complete, so a failure leaves no file; a
// failure is reported in *error (Indonesian) and false returned.
bool writePdf(const Document &doc, const QString &path, QString *error = nullptr);

} // namespace ravo::report
