/*
 * Turns the store's save problem and its record of a kept unreadable file into two sentences that
 * QML can bind to. The save problem is read at construction and again after each change signal,
 * while the notice is composed just once, in the constructor. A key in the store carries an unseen
 * notice from one start to the next, until a showing or a dismissal removes it.
 */
#include "PanelUI/Preferences/PreferencesFileStatus.h"

#include "Defaults/PreferencesSaveProblem.h"
#include "Defaults/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>

QString PreferencesFileStatus::reason(const PreferencesSaveProblem& problem)
{
    using Cause = PreferencesSaveProblem::Cause;
    switch (problem.cause) {
    case Cause::none:
        return {};
    case Cause::readOnlyFile:
        return QCoreApplication::translate("PreferencesFileStatus", "the preferences file is read-only");
    case Cause::readOnlyDisk:
        return QCoreApplication::translate("PreferencesFileStatus", "the disk is read-only");
    case Cause::diskFull:
        return QCoreApplication::translate("PreferencesFileStatus", "the disk is full");
    case Cause::permissionDenied:
        return QCoreApplication::translate("PreferencesFileStatus", "permission denied");
    case Cause::unreadableFileKept:
        return QCoreApplication::translate("PreferencesFileStatus", "the preferences file can't be read and is left as it is");
    case Cause::other:
        break;
    }
    // `other` has no wording of its own, so the system's message is passed on as it came.
    return problem.systemMessage;
}

PreferencesFileStatus::PreferencesFileStatus(UserDefaults& defaults, QObject* parent)
    : QObject(parent), m_defaults(&defaults)
{
    // The store tells from its writing thread: read the state again on this one.
    connect(&defaults, &UserDefaults::saveProblemChanged, this, &PreferencesFileStatus::readSaveProblem, Qt::QueuedConnection);
    readSaveProblem();

    // Written to the key before the key is read below, so one path serves both a copy kept at this
    // start and one remembered from an earlier start.
    if (!defaults.unreadableCopy().isEmpty())
        defaults.setValue(unshownUnreadableCopyKey, defaults.unreadableCopy());
    if (const auto copy = defaults.stringValue(unshownUnreadableCopyKey); copy && !copy->isEmpty())
        m_unreadableCopyNotice = tr("Your settings couldn't be read, so Kestovan started with its defaults. "
                                    "The unreadable file was kept as %1.").arg(QDir::toNativeSeparators(*copy));
}

void PreferencesFileStatus::readSaveProblem()
{
    if (!m_defaults)
        return;
    const QString why = reason(m_defaults->saveProblem());
    const QString text = why.isEmpty() ? QString() : tr("Settings can't be saved: %1.").arg(why);
    // A further failure with the same cause gives the same sentence and emits nothing, so bindings
    // run again just when the text changes.
    if (text == m_saveProblem)
        return;
    m_saveProblem = text;
    emit saveProblemChanged();
}

void PreferencesFileStatus::unreadableCopyNoticeShown()
{
    // Only the remembered key goes; m_unreadableCopyNotice stays, so the window showing it keeps
    // its text until the user dismisses it.
    if (m_defaults)
        m_defaults->remove(unshownUnreadableCopyKey);
}

void PreferencesFileStatus::dismissUnreadableCopyNotice()
{
    unreadableCopyNoticeShown();
    if (m_unreadableCopyNotice.isEmpty())
        return;
    m_unreadableCopyNotice.clear();
    emit unreadableCopyNoticeChanged();
}
