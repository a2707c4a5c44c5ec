/*
 * A filter object owned by the window rewrites WM_NAME after show, handle and title events,
 * reading the title afresh each time, so no copy can go stale.
 */
#include "window_title_platform.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

void writeLegacyTitle(QWidget *window)
{
    // the offscreen platform offers the same interface without a connection
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const QString title = window->windowTitle();
    for (const QChar c : title) {
        // ó (U+00F3) passes; ő (U+0151) ends the call before anything is written.
        if (c.unicode() > 0xFF)
            return;
    }
    const QByteArray latin1 = title.toLatin1();
    // winId() would force a native window into being, hence the WA_WState_Created test above.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, static_cast<quint32>(latin1.size()), latin1.constData());
    // xcb only queues the request; the flush sends it now.
    xcb_flush(connection);
}

class LegacyTitle : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // the toolkit has written its own WM_NAME by the time each of these arrives
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
        case QEvent::WindowTitleChange:
            writeLegacyTitle(static_cast<QWidget *>(watched));
            break;
        default:
            break;
        }
        // The base returns false, so the window still handles the event.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepLegacyTitle(QWidget *window)
{
    // As its parent, the window deletes the filter.
    window->installEventFilter(new LegacyTitle(window));
}
