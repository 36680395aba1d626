#include "app/shell/mdiutama.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ravo::mdiUTAMA main;
    main.show();
    return app.exec();
}
