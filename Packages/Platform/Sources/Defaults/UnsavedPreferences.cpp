/*
 * Compares the keys a store has not written with the caller's parts and words the result. Keys
 * first mark their parts or the remainder; the lines are built afterwards, so many keys of one
 * part give one line, and all lines carry the same reason.
 */
#include "Defaults/UnsavedPreferences.h"

#include "Defaults/UserDefaults.h"

namespace {

bool isKeyOfPart(const QString& key, const UnsavedPreferences::Part& part)
{
    // The dot keeps a group to itself: "widgetsPanel." takes "widgetsPanel.width" but not
    // "widgetsPanelWidth".
    return part.key.endsWith(QLatin1Char('.')) ? key.startsWith(part.key) : key == part.key;
}

// The system's own words, which say most ("No space left on device").
QString whyUnsaved(const PreferencesSaveProblem& problem)
{
    switch (problem.cause) {
    case PreferencesSaveProblem::Cause::unreadableFileKept:
        return QStringLiteral("the preferences file could not be read nor set aside (%1), so it is not overwritten").arg(problem.systemMessage);
    case PreferencesSaveProblem::Cause::none:
        // Changes the file lacks with no failed write: the end's flush did not reach them.
        return QStringLiteral("the end's write did not reach them");
    default:
        return problem.systemMessage;
    }
}

}

namespace UnsavedPreferences {

QStringList lines(const UserDefaults& defaults, const QList<Part>& parts)
{
    const QStringList unwritten = defaults.unwrittenKeys();
    if (unwritten.isEmpty())
        return {};
    const QString why = whyUnsaved(defaults.saveProblem());
    QList<bool> partUnsaved(parts.size(), false);
    bool restUnsaved = false;
    for (const QString& key : unwritten) {
        bool inAPart = false;
        // No stop at the first match: a key that fits two parts marks both.
        for (qsizetype index = 0; index < parts.size(); ++index) {
            if (isKeyOfPart(key, parts.at(index))) {
                partUnsaved[index] = true;
                inAPart = true;
            }
        }
        restUnsaved = restUnsaved || !inAPart;
    }
    QStringList said;
    // Lines follow the order of the parts, not of the sorted keys.
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (partUnsaved.at(index))
            said.append(QStringLiteral("%1 could not be saved: %2").arg(parts.at(index).what, why));
    }
    // With no parts given, this is the only line.
    if (restUnsaved)
        said.append(QStringLiteral("the preferences could not be saved: %1").arg(why));
    return said;
}

}
