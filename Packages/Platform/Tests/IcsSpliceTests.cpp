/*
 * Tests the line-level tools for editing calendar text, from single lines up to whole files. The
 * IcsLine cases take a property line apart, rewrite it and fold it. The IcsText cases find
 * components and judge their nesting, and IcsSplice is given line and component indexes from an
 * IcsText to produce the edited text. Expected results are compared byte for byte, so parts that
 * were not edited must come through exactly as they were.
 */
#include "CalendarStore/IcsSplice.h"

#include <gtest/gtest.h>

TEST(IcsLine, TakesALineApartAndPutsItTogether)
{
    // Quoted parameter values may hold ':' and ';'; the value may hold ':' too.
    const QByteArray line = R"(ATTENDEE;CN="Doe; John: Sales";PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:john@example.com)";
    EXPECT_EQ(IcsLine::name(line), "ATTENDEE");
    EXPECT_EQ(IcsLine::value(line), "mailto:john@example.com");
    // The parameter name matches in any case, and the value keeps its quotes.
    EXPECT_EQ(IcsLine::parameter(line, "cn"), R"("Doe; John: Sales")");
    // An absent parameter is distinct from an empty one.
    EXPECT_EQ(IcsLine::parameter(line, "ROLE"), std::nullopt);

    // An existing parameter is replaced where it stands and keeps the spelling of its name; a
    // missing one is added after the others, just before the colon.
    const struct {
        QByteArray line;
        QByteArray expected;
    } answers[] = {
        {line, R"(ATTENDEE;CN="Doe; John: Sales";PARTSTAT=ACCEPTED;RSVP=TRUE:mailto:john@example.com)"},
        {"ATTENDEE;CN=Me:mailto:me@example.com", "ATTENDEE;CN=Me;PARTSTAT=ACCEPTED:mailto:me@example.com"},
        {"ATTENDEE:mailto:me@example.com", "ATTENDEE;PARTSTAT=ACCEPTED:mailto:me@example.com"},
        {"ATTENDEE;partstat=declined:mailto:me@example.com", "ATTENDEE;partstat=ACCEPTED:mailto:me@example.com"},
    };
    for (const auto& c : answers)
        EXPECT_EQ(IcsLine::withParameter(c.line, "PARTSTAT", "ACCEPTED"), c.expected) << c.line.constData();

    // Changing the value and then the name must leave the quoted zone, spaces included, as it was.
    const QByteArray start = "DTSTART;TZID=\"W. Europe Standard Time\":20260406T090000";
    EXPECT_EQ(IcsLine::withName(IcsLine::withValue(start, "20260413T090000"), "RECURRENCE-ID"),
              "RECURRENCE-ID;TZID=\"W. Europe Standard Time\":20260413T090000");
}

TEST(IcsLine, FoldsAt75OctetsWithoutCuttingACharacter)
{
    const QByteArray shortLine = "SUMMARY:Standup";
    EXPECT_EQ(IcsLine::folded(shortLine, "\r\n"), "SUMMARY:Standup\r\n");

    // 'ü' is two octets; placed across the 75th octet it moves whole to the next line.
    const QByteArray line = "DESCRIPTION:" + QByteArray(62, 'a') + "\xC3\xBC" + QByteArray(80, 'b');
    // The name and colon take 12 octets and the letters 62, so 'ü' would fill octets 75 and 76.
    // The first piece therefore ends at 74.
    const QByteArray folded = IcsLine::folded(line, "\n");
    // The last line end is cut off first, or the split would yield an empty fourth piece.
    const QList<QByteArray> pieces = folded.chopped(1).split('\n');
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[0].size(), 74);
    EXPECT_TRUE(pieces[1].startsWith(" \xC3\xBC"));
    // The limit includes the leading space of a continuation line but not the line end.
    for (const QByteArray& piece : pieces)
        EXPECT_LE(piece.size(), 75);
    QByteArray unfolded = pieces[0];
    // Each continuation gives up exactly one leading space.
    for (qsizetype i = 1; i < pieces.size(); ++i)
        unfolded += pieces[i].sliced(1);
    EXPECT_EQ(unfolded, line);
}

TEST(IcsText, FindsComponentsAndSplicesOnlyTheirLines)
{
    const QByteArray text = "BEGIN:VCALENDAR\r\n"
                            "VERSION:2.0\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:a\\,1\r\n"
                            "DESCRIPTION:folded\r\n"
                            "  across lines\r\n"
                            "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.com\r\n"
                            "BEGIN:VALARM\r\n"
                            "TRIGGER:-PT5M\r\n"
                            "END:VALARM\r\n"
                            "END:VEVENT\r\n"
                            "BEGIN:VEVENT\r\n"
                            "UID:b\r\n"
                            "END:VEVENT\r\n"
                            "END:VCALENDAR\r\n";
    const IcsText ics(text);
    EXPECT_EQ(ics.lineEnd(), "\r\n");
    const QList<int> events = ics.componentsWithUid("VEVENT", QStringLiteral("a,1"));
    ASSERT_EQ(events.size(), 1) << "UIDs compare unescaped";
    const int event = events.first();
    // Nine physical lines: the folded description counts as two, and the alarm's three are
    // included.
    EXPECT_EQ(ics.bytes().mid(ics.begin(event), ics.end(event) - ics.begin(event)).count("\r\n"), 9);
    // UID, DESCRIPTION and ATTENDEE; the folded description is a single property line.
    ASSERT_EQ(ics.propertyLines(event).size(), 3) << "the alarm's lines are not the event's";
    const int description = ics.firstProperty(event, "DESCRIPTION");
    // Unfolding removes the line break and one space; the second space belongs to the text and
    // separates the words.
    EXPECT_EQ(ics.lines()[description].text, "DESCRIPTION:folded across lines");
    ASSERT_EQ(ics.children(event, "VALARM").size(), 1);

    // All edits use indexes from the original text, and result() is read once after the last of
    // them.
    IcsSplice splice(ics);
    const int attendee = ics.firstProperty(event, "ATTENDEE");
    splice.replaceLine(attendee, IcsLine::withParameter(ics.lines()[attendee].text, "PARTSTAT", "ACCEPTED"));
    splice.removeComponent(ics.children(event, "VALARM").first());
    splice.addProperties(event, {"X-ADDED:yes"});
    QByteArray expected = text;
    expected.replace("NEEDS-ACTION", "ACCEPTED");
    // The added property stands where the alarm was, before END:VEVENT. The description stays
    // folded and the second event is unchanged.
    expected.replace("BEGIN:VALARM\r\nTRIGGER:-PT5M\r\nEND:VALARM\r\n", "X-ADDED:yes\r\n");
    EXPECT_EQ(splice.result(), expected);

    const IcsText unclosed("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:x\nEND:VCALENDAR\n");
    // An event without an END line is still found by its UID, but reports itself as not closed.
    ASSERT_EQ(unclosed.componentsWithUid("VEVENT", QStringLiteral("x")).size(), 1);
    EXPECT_FALSE(unclosed.isClosed(unclosed.componentsWithUid("VEVENT", QStringLiteral("x")).first()));
    EXPECT_EQ(unclosed.lineEnd(), "\n");
}

TEST(IcsText, TellsWhetherItsBeginAndEndLinesPairUp)
{
    // libical closes the innermost open component at any END, so only where each END names
    // it do both read the same nesting.
    const struct {
        const char* text;
        // True when every END names the innermost open component and nothing stays open. Letter
        // case and a trailing space do not matter, and empty text passes. The misspelt BDGIN opens
        // nothing, so END:VALARM meets the open VTODO and the text fails.
        bool wellNested;
    } cases[] = {
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nBEGIN:VALARM\nEND:VALARM\nEND:VTODO\nEND:VCALENDAR\n", true},
        {"begin:vcalendar\r\nEND:VCALENDAR \r\n", true},
        {"", true},
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nBDGIN:VALARM\nEND:VALARM\nEND:VTODO\nEND:VCALENDAR\n", false}, // stray END
        {"BEGIN:VCALENDAR\nBEGIN:VTODO\nBEGIN:VALARM\nEND:VTODO\nEND:VCALENDAR\n", false},             // END of an outer one
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:x\nEND:VCALENDAR\n", false},
        {"BEGIN:VCALENDAR\nBEGIN:VEVENT\nEND:VEVENT\n", false}, // never closed
        {"END:VCALENDAR\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IcsText(c.text).isWellNested(), c.wellNested) << c.text;
}
