#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UserDefaults;
struct PreferencesSaveProblem;

// What the user is told about the preferences file itself: that settings cannot be saved and
// why (while the store's writes fail; it clears itself once one succeeds), and that an
// unreadable file was kept aside at a start, naming the copy. The kept copy is told of once:
// it is remembered in the store until a window has shown it, so a start that nobody saw
// still tells at the next one, and a later start does not tell again.
class PreferencesFileStatus final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PanelPreferences")
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
    Q_PROPERTY(QString unreadableCopyNotice READ unreadableCopyNotice NOTIFY unreadableCopyNoticeChanged)

public:
    // Why a write failed, in the user's words ("the disk is full"); empty for no problem.
    static QString reason(const PreferencesSaveProblem& problem);

    // Where a kept copy that no window has shown yet is remembered.
    static inline const QString unshownUnreadableCopyKey = QStringLiteral("app.unshownUnreadablePreferencesCopy");

    explicit PreferencesFileStatus(UserDefaults& defaults, QObject* parent = nullptr);

    // "Settings can't be saved: <reason>.", or empty while the file is written.
    QString saveProblem() const { return m_saveProblem; }
    // The sentence naming the kept copy, or empty.
    QString unreadableCopyNotice() const { return m_unreadableCopyNotice; }

    // A window showed the notice of the kept copy: later starts do not show it again.
    Q_INVOKABLE void unreadableCopyNoticeShown();
    // The user closed the notice: gone for this session too.
    Q_INVOKABLE void dismissUnreadableCopyNotice();

signals:
    void saveProblemChanged();
    void unreadableCopyNoticeChanged();

private:
    void readSaveProblem();

    QPointer<UserDefaults> m_defaults;
    QString m_saveProblem;
    QString m_unreadableCopyNotice;
};
