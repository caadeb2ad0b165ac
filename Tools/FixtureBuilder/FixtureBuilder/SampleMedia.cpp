/*
 * Stores the lyrics address in the preferences file of the user home it is given, not of a sample
 * root.
 */
#include "FixtureBuilder/SampleMedia.h"

#include "Defaults/UserDefaults.h"
#include "Paths/Paths.h"

namespace SampleMedia {

void write(const QString& userHome)
{
    UserDefaults defaults(Paths::join(userHome, QStringLiteral("Library/Preferences/com.kestovan.app.json")));
    defaults.setValue(QStringLiteral("widgetsPanel.lyricsBaseURL"), QStringLiteral("http://127.0.0.1:8909/api/"));
}

}
