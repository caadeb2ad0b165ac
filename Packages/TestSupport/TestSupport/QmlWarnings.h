#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the QML engine's warnings (binding loops, type errors) while it lives, Qt's
// warnings about signal connections (a connect or disconnect given no object), which the
// views' handlers print when an item is misused under them, and the component's own (an item
// made with no place in the scene).
class QmlWarnings {
public:
    QmlWarnings()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&QmlWarnings::handle);
    }
    ~QmlWarnings() { qInstallMessageHandler(previous()); }
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }

private:
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg
            && (text.startsWith(QStringLiteral("qrc:/")) || text.startsWith(QStringLiteral("file:/"))
                || text.startsWith(QStringLiteral("QObject::connect")) || text.startsWith(QStringLiteral("QObject::disconnect"))
                || text.startsWith(QStringLiteral("QQmlComponent:"))))
            lines().append(text);
        if (previous())
            previous()(type, context, text);
    }
};
