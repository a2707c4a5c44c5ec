// The yardstick for start-up: the leanest Qt Widgets window with the same
// frame, the same five menus and two labels, and nothing else. The menus come
// from the decoder's tables and the model's access-key rule, as the window's do.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <string>
#include <vector>

#include "marking_tables.h"
#include "menu_access_keys.h"

namespace {

// The window model's access-key rule on Qt's menus, one level at a time.
void assignAccessKeys(const QList<QAction *> &level)
{
    std::vector<std::string> texts;
    for (const QAction *action : level)
        texts.push_back(action->text().toStdString());
    std::vector<MenuCaption> captions;
    for (qsizetype i = 0; i < level.size(); ++i)
        captions.push_back({texts[static_cast<std::size_t>(i)], level[i]->isSeparator()});
    const std::vector<std::size_t> positions = accessKeyPositions(captions);
    for (qsizetype i = 0; i < level.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!level[i]->isSeparator())
            level[i]->setText(QString::fromStdString(withMnemonic(texts[at], positions[at])));
        if (QMenu *submenu = level[i]->menu())
            assignAccessKeys(submenu->actions());
    }
}

} // namespace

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
    QMenu *menu = bar->addMenu(QStringLiteral("MENÜ"));
    menu->addAction(QStringLiteral("Törlés"));
    menu->addAction(QStringLiteral("Visszafelé…"));
    menu->addSeparator();
    QObject::connect(menu->addAction(QStringLiteral("Kilépés")), &QAction::triggered, &window, &QWidget::close);
    QMenu *voltages = bar->addMenu(QStringLiteral("1.karakter"));
    for (const TVoltageCode &row : VoltageCodes)
        voltages->addAction(QString::fromUtf8(row.caption.data(), row.caption.size()));
    int position = 2;
    for (const DigitPosition *digitPosition : {&FirstDigits, &SecondDigits, &ExponentDigits}) {
        QMenu *digits = bar->addMenu(QStringLiteral("%1.karakter").arg(position++));
        for (int d = digitPosition->first; d <= digitPosition->last; ++d)
            digits->addAction(QString::number(d));
        digits->menuAction()->setEnabled(false);
    }
    assignAccessKeys(bar->actions());

    window.resize(346, 422 + bar->sizeHint().height());
    window.show();
    return application.exec();
}
