#include "Clock/Clock.h"
#include "TestSupport/QuickItems.h"
#include "TestSupport/TemporaryHome.h"
#include "WidgetsPanel/Chrome/WidgetsPanelQml.h"
#include "WidgetsPanel/Notes/DefaultsNotesStore.h"
#include "WidgetsPanel/Store/WidgetStore.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The notes card and the notes detail side by side in one window over one store, typed into
// with key events as the user would.
class NotesViewsSideBySide : public ::testing::Test {
protected:
    void SetUp() override
    {
        WidgetProviders providers = WidgetProviders::pending();
        auto notes = std::make_unique<DefaultsNotesStore>(home.defaults(), clock, 300ms);
        store = notes.get();
        providers.notes = std::move(notes);
        widgets = std::make_unique<WidgetStore>(home.defaults(), std::move(providers));
        store->load();
        note = store->addNote("Groceries", "Milk");

        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        WidgetsPanelQml::install(qml);
        card.reset(make("Notes/NoteWidget.qml", { { "kind", "note" } }));
        panel.reset(make("Notes/NotesPanelView.qml", { { "content", "note" } }));
        ASSERT_TRUE(card && panel);
        card->setSize({ 352, 158 });
        panel->setPosition({ 360, 0 });
        panel->setSize({ 460, 400 });
        window.resize(820, 400);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override
    {
        card.reset();
        panel.reset();
    }
    QQuickItem* make(const QString& file, QVariantMap properties)
    {
        QQmlComponent component(&qml, QUrl("qrc:/kestovan/shell/WidgetsPanel/" + file));
        properties.insert("store", QVariant::fromValue<QObject*>(widgets.get()));
        auto* made = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        EXPECT_TRUE(made) << component.errorString().toStdString();
        if (made)
            made->setParentItem(window.contentItem());
        return made;
    }
    QQuickItem* item(const QString& name)
    {
        return QuickItems::named(window.contentItem(), name, QuickItems::Among::shown);
    }
    // Clicks at the end of an editor's text, so typing goes after it.
    void clickIntoEnd(QQuickItem* editor)
    {
        const QRectF end = editor->property("cursorRectangle").toRectF();
        QTest::mouseClick(&window, Qt::LeftButton, {}, editor->mapToScene(QPointF(editor->width() - 4, end.center().y())).toPoint());
        editor->setProperty("cursorPosition", editor->property("length"));
    }
    void typeKeys(const char* text)
    {
        for (const char* key = text; *key; ++key)
            QTest::keyClick(&window, *key);
    }
    NoteItem stored() const
    {
        for (const NoteItem& item : store->notes())
            if (item.id == note)
                return item;
        return {};
    }

    TemporaryHome home;
    FixedClock clock{ Date{ 100 } };
    DefaultsNotesStore* store = nullptr;
    std::unique_ptr<WidgetStore> widgets;
    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> card;
    std::unique_ptr<QQuickItem> panel;
    QUuid note;
};

}

TEST_F(NotesViewsSideBySide, TypingInTheCardRightAfterThePanelLosesNoKeystroke)
{
    QQuickItem* title = item("noteTitleField");
    QQuickItem* cardEditor = item("noteEditor");
    ASSERT_TRUE(title && cardEditor);
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk");

    // A title typed in the panel, still waiting for its save, when the card is typed into.
    clickIntoEnd(title);
    typeKeys(" list");
    ASSERT_TRUE(store->hasPendingEdit());
    clickIntoEnd(cardEditor);
    typeKeys("!");
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk!");
    EXPECT_EQ(cardEditor->property("cursorPosition").toInt(), 5) << "the cursor stays after the typed key";
    typeKeys("?");
    EXPECT_EQ(cardEditor->property("text").toString(), "Milk!?");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().title, "Groceries list");
    EXPECT_EQ(stored().body, "Milk!?");
    EXPECT_EQ(item("noteBodyField")->property("text").toString(), "Milk!?") << "the panel follows the card's save";
    EXPECT_EQ(title->property("text").toString(), "Groceries list");
}

TEST_F(NotesViewsSideBySide, ThePanelsSavedBodyReachesTheCardThatTypedNothing)
{
    QQuickItem* body = item("noteBodyField");
    ASSERT_TRUE(body);
    clickIntoEnd(body);
    typeKeys(" and eggs");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store->hasPendingEdit(); }, 10000));
    EXPECT_EQ(stored().body, "Milk and eggs");
    EXPECT_EQ(item("noteEditor")->property("text").toString(), "Milk and eggs");
}
