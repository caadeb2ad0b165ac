// Every dialog the program opens, reached by a test that gave its chooser no answer: the test
// program rejects it at once and fails that test, where it once waited for a person until the
// suite's time ran out.
#include "SettingsWindowFixture.h"

#include "Services/MoveToApplications.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>

#include <gtest/gtest-spi.h>

#include <functional>

namespace {

using RealDialogs = SettingsWindowFixture;

}

TEST_F(RealDialogs, EveryDialogTheProgramOpensIsRejectedAtOnceAndFailsTheTest)
{
    SettingsEnvironment withRealPictureChooser = environment();
    withRealPictureChooser.choosePicture = {};
    SettingsContent content(std::move(withRealPictureChooser));
    NotificationSoundsCardModel::setFileChooser({});
    NotificationSoundsCardModel card;
    struct Case {
        const char* dialog;
        std::function<bool()> ask; // true when the code went on as if the person cancelled
        const char* reported;
    };
    const Case cases[] = {
        {"a sound's file chooser", [&] { card.chooseFile({}); return !card.isImporting(); }, "\"Choose a sound for all notifications\""},
        {"the profile picture's chooser", [&] { content.choosePicture(); return !picture.hasImage(); }, "\"Choose a picture for your profile\""},
        {"the offer to move to Applications", [] { return !MoveToApplications::defaultEnvironment().ask().move; }, "Move Kestovan to your Applications folder?"},
        // What code might open without a hook of its own: Qt's message boxes and file dialogs.
        {"a question", [] { return QMessageBox::question(nullptr, "Question", "Go on?") != QMessageBox::Yes; }, "QMessageBox \"Question\": Go on?"},
        {"Qt's file dialog", [] { return QFileDialog::getOpenFileName(nullptr, "Open a file").isEmpty(); }, "\"Open a file\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        QElapsedTimer elapsed;
        elapsed.start();
        bool cancelled = false;
        EXPECT_NONFATAL_FAILURE(cancelled = c.ask(), c.reported);
        EXPECT_TRUE(cancelled);
        EXPECT_LT(elapsed.elapsed(), Waiting::generousMilliseconds) << "the dialog waited";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}
