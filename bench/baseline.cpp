// The yardstick for start-up: the leanest Qt Widgets window with the same
// frame, the same five menus and two labels, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Pelvora kódok"));

    auto *client = new QWidget(&window);
    window.setCentralWidget(client);
    auto *value = new QLabel(client);
    value->setGeometry(8, 72, 337, 25);
    auto *code = new QLabel(client);
    code->setGeometry(142, 21, 48, 24);

    QMenuBar *bar = window.menuBar();
    QMenu *menu = bar->addMenu(QStringLiteral("&MENÜ"));
    menu->addAction(QStringLiteral("&Törlés"));
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("&Kilépés")), &QAction::triggered, &window, &QWidget::close);
    QMenu *voltages = bar->addMenu(QStringLiteral("&1.karakter"));
    for (const char *caption : {"&e   /2,5V/", "&G   /4V/", "&J   /6,3V/", "&A   /10V/", "&C   /16V/", "&D   /20V/",
                                "E   /&25V/", "&V   /35V/", "&H   /50V/"})
        voltages->addAction(QString::fromUtf8(caption));
    for (int position = 2; position <= 4; ++position) {
        QMenu *digits = bar->addMenu(QStringLiteral("&%1.karakter").arg(position));
        for (int d = position == 2 ? 1 : 0; d <= 9; ++d)
            digits->addAction(QStringLiteral("&%1").arg(d));
        digits->menuAction()->setEnabled(false);
    }

    window.resize(346, 422 + bar->sizeHint().height());
    window.show();
    return application.exec();
}
