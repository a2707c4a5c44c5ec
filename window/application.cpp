#include "application.h"

#include <QApplication>

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Pelvora kódok"));
    QApplication::setApplicationVersion(QStringLiteral(PELVORA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Pelvora"));
    QApplication::setDesktopFileName(QStringLiteral("hu.pelvora.kodok"));
}
