#include "TestSupport/RealDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace RealDialogs {

namespace {

// What the dialog asked, for the failure: its kind, title and text.
std::string describe(const QObject& shown)
{
    QString text = QString::fromLatin1(shown.metaObject()->className());
    if (const auto* widget = qobject_cast<const QWidget*>(&shown)) {
        if (!widget->windowTitle().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
    } else if (const auto* window = qobject_cast<const QWindow*>(&shown)) {
        if (!window->title().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(window->title());
    }
    if (const auto* box = qobject_cast<const QMessageBox*>(&shown))
        text += QStringLiteral(": %1").arg(box->text());
    return text.toStdString();
}

class DialogStopper final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isRealDialog(*watched))
            stop(*watched);
        return false;
    }

private:
    static bool isRealDialog(const QObject& shown)
    {
        if (const auto* widget = qobject_cast<const QWidget*>(&shown))
            return widget->isWindow() && (qobject_cast<const QDialog*>(widget) || widget->windowModality() != Qt::NonModal);
        // A widget's own window is handled through its widget.
        const auto* window = qobject_cast<const QWindow*>(&shown);
        return window && !window->inherits("QWidgetWindow") && window->modality() != Qt::NonModal;
    }

    static void stop(QObject& shown)
    {
        ADD_FAILURE() << "A test reached a real " << describe(shown)
                      << ", which waits for a person: give the code's chooser an answer in the test. The dialog was rejected.";
        // Rejected from its own event loop: exec() shows the dialog before it starts the loop
        // that waits for it, so a rejection now would leave that loop waiting for good.
        QMetaObject::invokeMethod(&shown, [shown = QPointer<QObject>(&shown)] {
            if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
                dialog->reject();
            else if (auto* widget = qobject_cast<QWidget*>(shown.data()))
                widget->close();
            else if (auto* window = qobject_cast<QWindow*>(shown.data()))
                window->close();
        }, Qt::QueuedConnection);
    }
};

}

void stopEveryOne()
{
    // Qt's own dialogs are widgets this guard sees and closes; the desktop's are not.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(new DialogStopper(qApp));
}

}
