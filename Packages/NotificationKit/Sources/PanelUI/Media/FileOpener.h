#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

// Opens attachments with the desktop's default application and shows them in the file
// manager. Only pictures and videos, judged by their content, are handed to the default
// application: a ".desktop" file or a script saved under a picture's name is never opened.
class FileOpener final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using UrlHandler = std::function<bool(const QUrl&)>;
    using Reveal = std::function<bool(const QString& path)>;

    static FileOpener& shared();
    static FileOpener* create(QQmlEngine*, QJSEngine*);

    // The desktop's handlers: QDesktopServices, and the file manager's D-Bus interface. Not
    // default-constructible on purpose: QML would then make an opener of its own per engine
    // instead of asking `create` for the shared one.
    FileOpener(UrlHandler open, Reveal reveal = {}, QObject* parent = nullptr);

    // Whether the file's content is a picture or a video.
    static bool isMedia(const QString& path);

    // Opens a local picture or video in its default application; false for anything else.
    Q_INVOKABLE bool open(const QUrl& url);
    // Shows the file selected in the file manager, else opens its folder.
    Q_INVOKABLE bool reveal(const QUrl& url);

    void setHandlers(UrlHandler open, Reveal reveal);

private:
    UrlHandler m_open;
    Reveal m_reveal;
};
