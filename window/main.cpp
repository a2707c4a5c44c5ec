#include <QApplication>

#include "application.h"
#include "elekt.h"

int main(int argc, char *argv[])
{
    describeApplication();
    QApplication application(argc, argv);
    TELEKT ELEKT;
    ELEKT.show();
    return application.exec();
}
