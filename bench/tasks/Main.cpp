/*
 * Runs the upload measurement first, because the dashboard's ends by shutting the engine down.
 */
#include "Measurements.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const Testing::VirtualDisplay display;
    const QGuiApplication application(argc, argv);
    Tillora::MeasureUploadMemory();
    Tillora::MeasureDashboard();
}
