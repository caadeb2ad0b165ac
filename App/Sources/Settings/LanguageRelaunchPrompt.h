#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class AppLanguageService;
class QQuickView;

// The floating prompt that offers to relaunch in a newly chosen interface language. Its
// texts are in the chosen language, not the running one. One prompt at a time: showing it
// again replaces the open one. Closed ("Later", Escape, its close button) it gives the keyboard
// back to the window it was shown over. GUI thread.
class LanguageRelaunchPrompt final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString message READ message NOTIFY textsChanged)
    Q_PROPERTY(QString laterTitle READ laterTitle NOTIFY textsChanged)
    Q_PROPERTY(QString relaunchTitle READ relaunchTitle NOTIFY textsChanged)
    Q_PROPERTY(QString fromLabel READ fromLabel NOTIFY textsChanged)
    Q_PROPERTY(QString toLabel READ toLabel NOTIFY textsChanged)
    Q_PROPERTY(bool isRelaunching READ isRelaunching NOTIFY isRelaunchingChanged)

public:
    explicit LanguageRelaunchPrompt(AppLanguageService& language, QObject* parent = nullptr);
    ~LanguageRelaunchPrompt() override;

    // Closes an open prompt and shows a new one over the focused window (centred on the
    // screen when there is none).
    void show();
    // Closes the prompt if one is open.
    void dismiss();
    bool isShown() const;
    QQuickView* window() const { return m_window.get(); }

    QString title() const;
    QString message() const;
    QString laterTitle() const;
    QString relaunchTitle() const;
    // The chips: the running language and the chosen one ("System" in the chosen language).
    QString fromLabel() const;
    QString toLabel() const;
    bool isRelaunching() const { return m_isRelaunching; }

    Q_INVOKABLE void later();
    Q_INVOKABLE void relaunchNow();
    // What "Relaunch Now" runs (by default the language service's relaunch).
    void setRelaunch(std::function<void()> relaunch) { m_relaunch = std::move(relaunch); }

signals:
    void textsChanged();
    void isRelaunchingChanged();

private:
    QString localized(const char* key) const;
    void closeWindow();
    void giveKeyboardBack();

    AppLanguageService& m_language;
    std::unique_ptr<QQuickView> m_window;
    // The window that had the keyboard as the prompt showed: it has it again as the prompt goes.
    QPointer<QWindow> m_keyboardBefore;
    bool m_isRelaunching = false;
    std::function<void()> m_relaunch;
};
