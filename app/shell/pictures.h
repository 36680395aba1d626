#pragma once
// The program's own pictures, drawn at run time.

#include <QImage>
#include <QSize>

namespace ravo::pictures {

// The main window's background and its banner across the top.
QImage background(QSize size);
QImage banner(QSize size);
// The background of the registration window and of the launcher.
QImage registrationBackground(QSize size);
QImage launcherBackground(QSize size);

// A 16 x 16 document, the picture of the lists' items.
QImage document16();

} // namespace ravo::pictures
