/*
 * Looks up sample texts in built-in translation tables, first by language code and then by the
 * English text itself. Each step that finds nothing falls back to the English input, so a caller
 * always gets a text it can show. A new language needs only another table under its two-letter
 * code; a new text needs an entry in each language where it should be translated.
 */
#include "NotificationModels/SampleText.h"

#include "Bundle/Bundle.h"

#include <QHash>

namespace {

using Table = QHash<QString, QString>;

// Keyed by the English sample text. "San Francisco" is deliberately absent: a city name
// stays as it is.
const QHash<QString, Table>& tables()
{
    // Built on the first call and shared from then on. The lookup below calls tables() twice and
    // compares an iterator from one call with the end from the other, which is valid only because
    // both calls return this same hash.
    static const QHash<QString, Table> shared {
        { QStringLiteral("de"), Table {
            { QStringLiteral("Calendar"), QStringLiteral("Kalender") },
            { QStringLiteral("Team standup"), QStringLiteral("Team-Standup") },
            { QStringLiteral("Design review"), QStringLiteral("Design-Review") },
            { QStringLiteral("Lunch with Alex"), QStringLiteral("Mittagessen mit Alex") },
            { QStringLiteral("Reminders"), QStringLiteral("Erinnerungen") },
            { QStringLiteral("Buy groceries"), QStringLiteral("Lebensmittel einkaufen") },
            { QStringLiteral("Sunny"), QStringLiteral("Sonnig") },
            { QStringLiteral("Partly cloudy"), QStringLiteral("Teilweise bewölkt") },
        } },
        { QStringLiteral("fr"), Table {
            { QStringLiteral("Calendar"), QStringLiteral("Calendrier") },
            { QStringLiteral("Team standup"), QStringLiteral("Point d’équipe") },
            { QStringLiteral("Design review"), QStringLiteral("Revue de design") },
            { QStringLiteral("Lunch with Alex"), QStringLiteral("Déjeuner avec Alex") },
            { QStringLiteral("Reminders"), QStringLiteral("Rappels") },
            { QStringLiteral("Buy groceries"), QStringLiteral("Faire les courses") },
            { QStringLiteral("Sunny"), QStringLiteral("Ensoleillé") },
            { QStringLiteral("Partly cloudy"), QStringLiteral("Partiellement nuageux") },
        } },
        { QStringLiteral("es"), Table {
            { QStringLiteral("Calendar"), QStringLiteral("Calendario") },
            { QStringLiteral("Team standup"), QStringLiteral("Reunión diaria del equipo") },
            { QStringLiteral("Design review"), QStringLiteral("Revisión de diseño") },
            { QStringLiteral("Lunch with Alex"), QStringLiteral("Almuerzo con Alex") },
            { QStringLiteral("Reminders"), QStringLiteral("Recordatorios") },
            { QStringLiteral("Buy groceries"), QStringLiteral("Hacer la compra") },
            { QStringLiteral("Sunny"), QStringLiteral("Soleado") },
            { QStringLiteral("Partly cloudy"), QStringLiteral("Parcialmente nublado") },
        } },
    };
    return shared;
}

}

QString SampleText::t(const QString& english)
{
    // The program's own localisation follows the preferred languages, so the first of
    // them is the language the program runs in.
    const QStringList preferred = Bundle::preferredLanguages();
    // Calling first() on an empty list is not allowed, so this check has to come before the
    // lookup.
    if (preferred.isEmpty())
        return english;
    // Region and script are cut off: "de-AT" and "de" both find the "de" table, while "it-IT"
    // finds none.
    const auto table = tables().constFind(preferred.first().left(2));
    if (table == tables().cend())
        return english;
    // The key doubles as the default value. With "de", "Sunny" gives "Sonnig", and "San
    // Francisco", which has no entry, comes back unchanged. The match is exact, letter case
    // included.
    return table->value(english, english);
}
