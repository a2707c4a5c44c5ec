#include <QApplication>

#include "elekt.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TELEKT ELEKT;
    ELEKT.show();
    return application.exec();
}
