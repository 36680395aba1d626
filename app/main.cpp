/*
 * Creates the Qt application, registers the proposal, detail and report windows, then shows the
 * main MDI window and runs the event loop until it quits.
 */
#include "app/details/details.h"
#include "app/proposals/proposals.h"
#include "app/reports/reports.h"
#include "app/shell/mdiutama.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ravo::registerProposalWindows();
    ravo::registerDetailWindows();
    ravo::registerReportWindows();
    ravo::mdiUTAMA main;
    main.show();
    return app.exec();
}
