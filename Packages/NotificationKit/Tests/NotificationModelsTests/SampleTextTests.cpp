/*
 * Checks how sample texts are translated by the preferred language and returned unchanged when
 * there is no entry. The language list is static state in Bundle, so each test sets it before
 * looking anything up and the fixture clears it afterwards.
 */
#include "NotificationModels/SampleText.h"

#include "Bundle/Bundle.h"

#include <gtest/gtest.h>

namespace {

class SampleTextFixture : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so one test's language can't leak into the next.
    void TearDown() override { Bundle::setPreferredLanguages({}); }
};

}

TEST_F(SampleTextFixture, TranslatesByTheFirstTwoLettersOfThePreferredLanguage)
{
    const struct { const char* language; const char* calendar; const char* standup; } cases[] = {
        { "de", "Kalender", "Team-Standup" },
        { "de-CH", "Kalender", "Team-Standup" },
        { "fr-CA", "Calendrier", "Point d’équipe" },
        { "es-419", "Calendario", "Reunión diaria del equipo" },
        { "en-US", "Calendar", "Team standup" },
        { "it", "Calendar", "Team standup" },
        { "ja", "Calendar", "Team standup" },
        { "zh-Hans", "Calendar", "Team standup" },
        { "pt-BR", "Calendar", "Team standup" },
        { "DE", "Calendar", "Team standup" }, // the code is taken as it stands
    };
    for (const auto& c : cases) {
        // The second entry must be ignored. For "it" the result is "Calendar"; falling through to
        // "de" would give "Kalender".
        Bundle::setPreferredLanguages({ c.language, "de" });
        EXPECT_EQ(SampleText::t("Calendar"), QString::fromUtf8(c.calendar)) << c.language;
        EXPECT_EQ(SampleText::t("Team standup"), QString::fromUtf8(c.standup)) << c.language;
        // A place name has no entry in any language.
        EXPECT_EQ(SampleText::t("San Francisco"), "San Francisco") << c.language;
    }
}

TEST_F(SampleTextFixture, LooksUpTheWholeTextExactly)
{
    // German has an entry for "Calendar", so a lookup that trimmed or ignored case would return
    // "Kalender" and be noticed.
    Bundle::setPreferredLanguages({ "de" });
    for (const char* text : { "calendar", "Calendar ", " Calendar", "CALENDAR", "" })
        EXPECT_EQ(SampleText::t(text), text) << '"' << text << '"';
}
