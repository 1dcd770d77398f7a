/*
 * Drives the main window through Qt Test as a scripted user would. Each slot builds a fresh
 * window, acts through menus, keys, pastes and dialogs, and then checks the program's singletons
 * (image list, filter list, user profile, state history), the window title, the settings store and
 * the files written under one temporary folder. A CUser object, installed as an application-wide
 * event filter, answers message boxes and dialogs from queues that each test fills before the
 * action that opens them; init empties those queues and cleanup fails any test that left a planned
 * answer unused. The exit handler and the local-path opener are swapped for recorders for the
 * whole run, so exits and opened pages become lists the tests read. Three helpers (paste a photo
 * and open Step 2, add a filter through the picker and its page, run the job to PNG) give the
 * end-to-end tests one shared road from input photo to written file.
 */
#include "ImageEngineSetup.h"
#include "IndicatorContrast.h"
#include "ScriptedUser.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestServers.h"
#include "WidgetInput.h"

#include "MainWindowUser.h"

#include "BatchCore.h"
#include "DialogProfileSave.h"
#include "DialogProfileSelection.h"
#include "DialogSaveProject.h"
#include "FilterIds.h"
#include "FilterSettings.h"
#include "FiltersEnum.h"
#include "Folders.h"
#include "ListFilters.h"
#include "ListImages.h"
#include "MainPanel1.h"
#include "ControlImage.h"
#include "MainPanel2.h"
#include "MainPanel3.h"
#include "MainWindow.h"
#include "ProcessController.h"
#include "Settings.h"
#include "StatesList.h"
#include "UserProfile.h"
#include "WorkerThread.h"
#include "platform/DesktopOpen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileOpenEvent>
#include <QImage>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <Magick++.h>

#include <functional>

namespace {

// Builds an active filter record carrying only the Negate id and name, every other field left at
// its default. It is the one filter the tests append straight to the filter list, bypassing Step
// 2's picker.
SFilterRecord Negate()
{
    SFilterRecord record;
    record.id = FilterId::Negate;
    record.name = QStringLiteral("Negate");
    record.active = true;
    return record;
}

} // namespace

// Qt Test runs the private slots in declaration order, calling init before and cleanup after each
// one. The fields below outlive single tests, and init does not clear the program's singletons, so
// a test that needs an empty image or filter list clears it itself.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void menusAndSteps();
    void freshStartAndNewAreUnchanged();
    void undoAndRedoRebuildThePanels();
    void documentsOfEachKindSaveAndLoad();
    void failedLoadLeavesTheHeldJobShown();
    void saveProfileAsTakesThePathOnlyWhenSaved();
    void closingAsksAndAFailedSaveKeepsTheWindow();
    void themesSetPaletteAndStyleSheet();
    void languageFallsBackToEnglish();
    void helpOpensTheManualPageOfEachStep();
    void longerLanguagesFitTheButtons_data();
    void longerLanguagesFitTheButtons();
    void startScriptRunsUnattended();
    void fileOpenEventLoadsOnce();
    void documentOpenedDuringARunWaitsForIt();
    void saveKeyAndNew();
    void scriptAskingForAProfileStaysSilent();
    void pastedPhotosSurviveAReloadAndAreProcessed();
    void resizeAddedInStep2ShapesTheOutput();
    void brightnessAndThumbnailPagesShapeTheOutput();
    void scriptMadeThroughThePagesRunsAlike();
    void jpegOptionsReachAnSftpServer();
    void runThroughTheWindowEndsInPhotosAndItsTime();
    void quittingDuringAConnectionTestDoesNotWaitForIt();

private:
    std::unique_ptr<MainWindow> MakeWindow();
    void PastePhotoAndOpenStep2(MainWindow &window, const QString &photo);
    void AddFilter(
        MainWindow &window, const QString &filter, const std::function<void(QWidget *)> &onPage);
    QString ProcessToPng(MainWindow &window, const QString &out, const QString &name);

    // One temporary folder for the whole run; each test writes its photos, documents and outputs
    // under its own names inside it, so files from earlier tests are still present later.
    QTemporaryDir root;
    // The scripted user: queues (boxAnswers, filePaths, dialogSteps) and single values
    // (profileName, chosenProfile, saveProjectButton) are set before the action that opens a box
    // or dialog, and boxesSeen gathers the texts of the boxes that appeared.
    CUser user;
    // Codes handed to the replaced exit handler, in order; a script that loads and runs records 0,
    // and one whose script fails to load records 2, as startScriptRunsUnattended checks.
    QList<int> exitCodes;
    // Paths handed to the replaced local-path opener, in the order asked for.
    QStringList opened;
};

void TestMainWindow::initTestCase()
{
    // Every path the tests build comes from root, so the run stops here if the temporary folder
    // could not be made.
    QVERIFY(root.isValid());
    SettleStartSettings();
    // An application event filter sees the events of every object, which covers message boxes and
    // dialogs that are top-level windows of their own rather than children of the main window.
    qApp->installEventFilter(&user);
    // Script runs end by calling this handler; recording the code instead of exiting lets the test
    // inspect the window and the output afterwards.
    MainWindow::SetExitHandler([this](int code) { exitCodes << code; });
    // Paths are collected instead of opened, and true is returned so the caller treats the open as
    // successful.
    Platform::SetLocalPathOpener([this](const QString &path) {
        opened << path;
        return true;
    });
}

void TestMainWindow::cleanupTestCase()
{
    // The handlers capture this, so they are removed before the fixture is destroyed; empty
    // functions are put back in their place.
    qApp->removeEventFilter(&user);
    MainWindow::SetExitHandler({});
    Platform::SetLocalPathOpener({});
}

void TestMainWindow::init()
{
    // Only the queues and records are emptied here; profileName, chosenProfile, saveProjectButton
    // and dialogSteps keep their values, so tests that set them either clear them again or check
    // that they were used up.
    user.boxAnswers.clear();
    user.boxesSeen.clear();
    user.filePaths.clear();
    exitCodes.clear();
    opened.clear();
}

void TestMainWindow::cleanup()
{
    // A leftover answer means a box the test expected never appeared, so a change that drops a
    // question fails here even when the test's own checks pass.
    QVERIFY2(user.boxAnswers.isEmpty(), "a planned answer was not asked for");
}

void TestMainWindow::freshStartAndNewAreUnchanged()
{
    // Refills the program makes by itself (the format list at start-up and at New) mark
    // nothing changed.
    auto window = MakeWindow();
    // Waiting for exposure and then spinning the loop three times lets work queued at start-up,
    // such as the format list refill, finish before the title is read.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // The bare title, with no trailing '*', means nothing counts as changed after start-up.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil"));
    user.boxAnswers = { QMessageBox::Yes }; // New asks before it discards the settings
    // Ctrl+N goes through the window's own shortcut, as a key press would.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    // Exactly one box, the question answered Yes above; the refill that follows New must not set
    // the change mark again.
    QCOMPARE(user.boxesSeen.size(), 1);
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil"));
}

// The window is shown and the loop spun once so its queued start-up work can run; the caller owns
// it and the window goes when the pointer leaves scope.
std::unique_ptr<MainWindow> TestMainWindow::MakeWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void TestMainWindow::menusAndSteps()
{
    auto window = MakeWindow();
    QStringList menus;
    for (QAction *action : window->menuBar()->actions())
        menus << action->text();
    // The five top-level titles with their mnemonic ampersands, in order.
    QCOMPARE(menus, (QStringList { "&File", "&Edit", "&View", "Wi&zard", "&Help" }));

    auto *file = window->findChild<QMenu *>(QStringLiteral("menuFile"));
    const QList<QAction *> fileActions = file->actions();
    // Counted from the end of the File menu: separator, Launch Monitor, separator, then one final
    // item, so the check holds however many items come before them.
    QCOMPARE(fileActions.at(fileActions.size() - 3)->text(), QStringLiteral("Launch Monitor"));
    QVERIFY(fileActions.at(fileActions.size() - 2)->isSeparator());
    QVERIFY(fileActions.at(fileActions.size() - 4)->isSeparator());
    auto *view = window->findChild<QMenu *>(QStringLiteral("menuView"));
    // The toggle for the step toolbar comes first in View and starts checked.
    QCOMPARE(view->actions().first()->text(), QStringLiteral("&Wizard Steps"));
    QVERIFY(view->actions().first()->isChecked());

    // One state after start: nothing to undo or redo.
    auto *edit = window->findChild<QMenu *>(QStringLiteral("menuEdit"));
    QCoreApplication::processEvents();
    // The first two Edit actions are checked here and after later changes as undo and redo; both
    // stay disabled while the history holds a single state.
    QVERIFY(!edit->actions().at(0)->isEnabled());
    QVERIFY(!edit->actions().at(1)->isEnabled());

    // Four step actions, the first one checked at start.
    QCOMPARE(window->StepActions().size(), 4);
    QVERIFY(window->StepActions().at(0)->isChecked());
    // Prev on the first page stays at 0 rather than wrapping round.
    window->OnButtonPrevClicked();
    QCOMPARE(window->CurrentStep(), 0);
    // On page 2, the last one, Next leaves the step at 2.
    window->ChangePanel(2);
    window->OnButtonNextClicked();
    QCOMPARE(window->CurrentStep(), 2);
    window->ChangePanel(1);
    // Process from Step 2 keeps Step 2 checked and runs the checks: no photos here.
    user.boxAnswers = { QMessageBox::Ok };
    // Index 3 stands for Process: it runs the pre-run checks, which stop on the empty photo list
    // with one box, and the step shown stays 1.
    window->ChangePanel(3);
    QCOMPARE(user.boxesSeen, QStringList { QStringLiteral("There are no photos to process.") });
    QCOMPARE(window->CurrentStep(), 1);
    QVERIFY(window->StepActions().at(1)->isChecked());
    QVERIFY(!window->StepActions().at(3)->isChecked());
    // An index past the steps is ignored and the step stays 1.
    window->ChangePanel(7);
    QCOMPARE(window->CurrentStep(), 1);

    // The title's mark follows the panels' changes, once however many arrive.
    window->Panel2()->SignalPanelChanged();
    window->Panel3()->SignalPanelChanged();
    QCoreApplication::processEvents();
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil*"));
    QVERIFY(edit->actions().at(0)->isEnabled());
}

void TestMainWindow::undoAndRedoRebuildThePanels()
{
    auto window = MakeWindow();
    // Step 2's list widget, counted after each change to show the panel follows the singleton.
    auto *filters = window->Panel2()->findChild<QListWidget *>(QStringLiteral("listFilters"));
    // Appending straight to the singleton and then signalling a change records the second history
    // state.
    CListFilters::instance()->Append(Negate());
    window->Panel2()->SignalPanelChanged();
    // The panel is refreshed by hand because the filter went into the singleton, not through the
    // panel.
    window->Panel2()->RefreshPanel();
    QCOMPARE(filters->count(), 1);

    window->on_actionUndo_triggered();
    QVERIFY(CListFilters::instance()->IsEmpty());
    QCOMPARE(filters->count(), 0);
    // After a restore the history's quiet flag is off again, so later changes are recorded.
    QVERIFY(!CStatesList::instance()->quiet);
    window->on_actionRedo_triggered();
    QCOMPARE(CListFilters::instance()->Filters().size(), 1);
    QCOMPARE(filters->count(), 1);
    // Two states: the start and the one from the change signal; neither undo nor redo added a
    // third.
    QCOMPARE(CStatesList::instance()->Count(), 2); // the rebuild pushed nothing
}

void TestMainWindow::documentsOfEachKindSaveAndLoad()
{
    // Saves one job as a project, a profile and a script, then loads each back and checks the
    // kind, path and title after every load.
    auto window = MakeWindow();
    const QString photo = WritePhoto(root.filePath(QStringLiteral("doc.jpg")));
    QStringList refused;
    CListImages::instance()->AddImage(photo, refused);
    CListFilters::instance()->Append(Negate());

    const QString project = root.filePath(QStringLiteral("job.qlp"));
    QVERIFY(window->SaveProject(project));
    // The project title shows the file's base name without its extension.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil - job"));
    const QString profile = root.filePath(QStringLiteral("look.qlf"));
    // A profile carries a name and a description; after loading, the title shows that name rather
    // than the file name.
    QVERIFY(window->SaveProfile(profile, QStringLiteral("Look"), QStringLiteral("described")));
    const QString script = root.filePath(QStringLiteral("run.qlr"));
    user.boxAnswers = { QMessageBox::No }; // notifications stay on
    // The planned No is the notifications question; the flag stays off.
    QVERIFY(window->SaveScript(script));
    QVERIFY(!CUserProfile::instance()->OutputOptions.DisableNotifications);
    // Cancel in that question saves nothing and clears the flag.
    CUserProfile::instance()->OutputOptions.DisableNotifications = true;
    user.boxAnswers = { QMessageBox::Cancel };
    // Cancel makes SaveScript return false and write no file.
    QVERIFY(!window->SaveScript(root.filePath(QStringLiteral("never.qlr"))));
    QVERIFY(!QFile::exists(root.filePath(QStringLiteral("never.qlr"))));
    QVERIFY(!CUserProfile::instance()->OutputOptions.DisableNotifications);

    // Emptied first so that the counts after loading come from the project alone.
    CListImages::instance()->Clear();
    CListFilters::instance()->Clear();
    QVERIFY(window->LoadProject(project));
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::ProjectDocument));
    QCOMPARE(window->DocumentPath(), project);
    QCOMPARE(CListImages::instance()->Count(), 1);
    // Step 1's visible list matches the singleton after the load.
    QCOMPARE(window->Panel1()->PhotoList()->count(), 1);

    QVERIFY(window->LoadProfile(profile));
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::ProfileDocument));
    QCOMPARE(window->ProfileName(), QStringLiteral("Look"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil - Look"));

    QVERIFY(window->LoadScript(script));
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::ScriptDocument));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil - run"));
    // A freshly loaded script leaves no panel marked changed, so closing would not ask.
    QVERIFY(!window->AnyPanelChanged());

    // Opening through the dialog remembers the folder, with its final "/".
    user.filePaths = { project };
    // An empty path makes StartLoadingProject ask through the file dialog, which takes the queued
    // path.
    QVERIFY(window->StartLoadingProject(QString()));
    QCOMPARE(ReadSettingString(QStringLiteral("GUI/ProjectsPath"), QString()),
        root.path() + QLatin1Char('/'));
    // Loading resets the history to a single state.
    QCOMPARE(CStatesList::instance()->Count(), 1);

    // Save As without an extension typed gets the document's own.
    window->Panel3()->SignalPanelChanged();
    // A name typed without extension gets .qlp because the current document is a project.
    user.filePaths = { root.filePath(QStringLiteral("typed")) };
    window->on_actionSave_As_triggered();
    QVERIFY(QFile::exists(root.filePath(QStringLiteral("typed.qlp"))));
    QCOMPARE(window->DocumentPath(), root.filePath(QStringLiteral("typed.qlp")));
}

void TestMainWindow::failedLoadLeavesTheHeldJobShown()
{
    // A project cut short inside an image entry: the load fails partway with one box, and the
    // window must neither claim a document nor hide that the job may have changed.
    auto window = MakeWindow();
    const QString broken = root.filePath(QStringLiteral("broken.qlp"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The XML is left unclosed inside an Image element, so parsing cannot complete.
    file.write("<Project Version=\"3\"><Images><Image>");
    file.close();
    CListFilters::instance()->Append(Negate());
    window->Panel2()->SignalPanelChanged();
    user.boxAnswers = { QMessageBox::Ok };
    QVERIFY(!window->LoadProject(broken));
    // The job may be partly replaced: closing must still ask.
    QVERIFY(window->AnyPanelChanged());
    QCOMPARE(user.boxesSeen, QStringList { QStringLiteral("Could not load project.") });
    // What the panels show is what a run would process.
    auto *filters = window->Panel2()->findChild<QListWidget *>(QStringLiteral("listFilters"));
    // Whatever the partial load left behind, the widget rows match the singletons, so the shown
    // job is the one a run would use.
    QCOMPARE(filters->count(), int(CListFilters::instance()->Filters().size()));
    QCOMPARE(window->Panel1()->PhotoList()->count(), CListImages::instance()->Count());
    // A failed load leaves no document kind, so Save cannot overwrite the broken file.
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::NoDocument));
}

void TestMainWindow::saveProfileAsTakesThePathOnlyWhenSaved()
{
    auto window = MakeWindow();
    // A name no document can hold: the save fails after both dialogs.
    const QString target = root.filePath(QStringLiteral("mine.qlf"));
    user.filePaths = { target };
    // The name holds a control character, which the saved document cannot carry.
    user.profileName = QStringLiteral("Mine\x01");
    user.boxAnswers = { QMessageBox::Ok };
    window->on_actionSave_Profile_As_triggered();
    // The queued path was taken, which shows the file dialog did run before the save failed.
    QVERIFY(user.filePaths.isEmpty());
    QCOMPARE(user.boxesSeen, QStringList { QStringLiteral("Could not save profile.") });
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::NoDocument));
    QVERIFY(window->DocumentPath().isEmpty());
    // The failed save leaves no file behind.
    QVERIFY(!QFile::exists(target));
}

void TestMainWindow::closingAsksAndAFailedSaveKeepsTheWindow()
{
    auto window = MakeWindow();
    const QString project = root.filePath(QStringLiteral("close.qlp"));
    // Saved and then loaded, the job is a named project, whose close question is answered through
    // boxAnswers; the new job further down is answered through saveProjectButton.
    QVERIFY(window->SaveProject(project));
    QVERIFY(window->LoadProject(project));
    window->Panel1()->SignalPanelChanged();

    user.boxAnswers = { QMessageBox::Cancel };
    // Cancel refuses the close: close() returns false and the window stays shown.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());

    // Yes, but the save fails: the window stays, the changes too.
    QFile::remove(project);
    QVERIFY(QDir().mkpath(project)); // a folder where the file should go
    // Yes to save, then Ok on the error box that the failing save shows.
    user.boxAnswers = { QMessageBox::Yes, QMessageBox::Ok };
    QVERIFY(!window->close());
    QCOMPARE(user.boxesSeen.last(), QStringLiteral("Could not save project."));
    QVERIFY(window->AnyPanelChanged());
    QVERIFY(QDir().rmdir(project));

    // With the blocking folder gone the save works and the window closes.
    user.boxAnswers = { QMessageBox::Yes };
    QVERIFY(window->close());
    QVERIFY(QFile::exists(project));
    // A successful close stores the window geometry in the settings.
    QVERIFY(!ReadSettingBytes(QStringLiteral("Settings/MainWindow.WindowGeometry"), QByteArray())
                 .isEmpty());

    // A new job with changes asks through the save question; Cancel keeps the window.
    auto second = MakeWindow();
    second->Panel2()->SignalPanelChanged();
    // The new job's question is a dialog; saveProjectButton names the button the scripted user
    // clicks in it.
    user.saveProjectButton = QStringLiteral("buttonCancel");
    QVERIFY(!second->close());
    user.saveProjectButton = QStringLiteral("buttonNo");
    // No discards the changes and lets the second window close.
    QVERIFY(second->close());
}

void TestMainWindow::themesSetPaletteAndStyleSheet()
{
    // Switches ThemeId through 1, 2, 1 and 0 with ChangeTheme and checks the application palette,
    // the style sheet, the signal and a preview's placeholder after each.
    auto window = MakeWindow();
    QList<bool> themeSignals;
    // Each SignalThemeChanged argument is recorded; the list is compared after the first two
    // switches, so it must be true then false.
    connect(window.get(), &MainWindow::SignalThemeChanged, this,
        [&](bool dark) { themeSignals << dark; });
    // A preview draws its placeholder faint in the dark theme: the widgets follow the theme the
    // window announces.
    const auto *preview
        = window->Panel2()->findChild<CControlImage *>(QStringLiteral("scrollImageFilters"));
    QVERIFY(preview);
    // ThemeId 1 gives the dark palette, as the flag true in the signal and the colours checked
    // next show.
    CUserProfile::instance()->ThemeId = 1;
    window->ChangeTheme();
    // Kept so the light theme's placeholder can be shown to differ from it.
    const QImage darkPlaceholder = preview->PlaceholderPixmap().toImage();
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(60, 60, 60));
    QCOMPARE(qApp->palette().color(QPalette::Base), QColor(30, 30, 30));
    QCOMPARE(qApp->palette().color(QPalette::Highlight), QColor(38, 163, 226));
    // Where the main program's palette differs from Monitor's.
    QCOMPARE(qApp->palette().color(QPalette::ToolTipBase), QColor(38, 163, 226));
    QCOMPARE(qApp->palette().color(QPalette::Shadow), QColor(30, 30, 30));
    // The style sheet is checked at its start, at one rule inside and at its end, so a rule lost
    // or moved shows up.
    QVERIFY(qApp->styleSheet().startsWith(
        QStringLiteral("QPlainTextEdit:!enabled { background-color: #3C3C3C; }")));
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("background: #1E1E1E;")));
    QVERIFY(qApp->styleSheet().endsWith(QStringLiteral("QMenu::separator { }")));
    QVERIFY(ReadableStates());

    // ThemeId 2 gives the light palette and the signal's false.
    CUserProfile::instance()->ThemeId = 2;
    window->ChangeTheme();
    QVERIFY(preview->PlaceholderPixmap().toImage() != darkPlaceholder);
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(240, 240, 240));
    QCOMPARE(qApp->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(qApp->styleSheet().startsWith(QStringLiteral(
        "QScrollBar:vertical, QScrollBar:horizontal { border: none; background: #E1E1E1;")));
    QVERIFY(ReadableStates());
    QCOMPARE(themeSignals, (QList<bool> { true, false }));
    // Following the desktop (light here) after the program's own dark palette was set.
    CUserProfile::instance()->ThemeId = 1;
    window->ChangeTheme();
    CUserProfile::instance()->ThemeId = 0;
    window->ChangeTheme();
    // The desktop's palette is light here, so following it replaces the dark palette set just
    // before.
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(240, 240, 240));
    // The toolbar is rebuilt with the current step still checked.
    QCOMPARE(window->StepActions().size(), 4);
    // The toolbar rebuilt by the theme change keeps the current step checked and its icons.
    QVERIFY(window->StepActions().at(window->CurrentStep())->isChecked());
    QVERIFY(!window->StepActions().at(0)->icon().isNull());
}

void TestMainWindow::languageFallsBackToEnglish()
{
    // 1031 maps to "De"; 2052 has no code of its own and falls back to "En".
    QCOMPARE(MainWindow::LanguageCode(1031), QStringLiteral("De"));
    QCOMPARE(MainWindow::LanguageCode(2052), QStringLiteral("En"));
    // A window started with 2052 stored falls back, shows the restart box once and sets the
    // profile's id to 1033.
    WriteSettingInt(QString::fromLatin1(SettingsKey::LanguageId), 2052);
    user.boxAnswers = { QMessageBox::Ok };
    auto window = MakeWindow();
    // Written back only after the window is built, so the window still starts from 2052, while
    // later windows start from 1033.
    WriteSettingInt(QString::fromLatin1(SettingsKey::LanguageId), 1033);
    QCOMPARE(user.boxesSeen,
        QStringList {
            QStringLiteral("You need to restart Quendrasil for the changes to take effect.") });
    QCOMPARE(CUserProfile::instance()->LanguageId, 1033);
}

// F1 and Help > Help Manual open, through the desktop, the manual's page of the step shown.
void TestMainWindow::helpOpensTheManualPageOfEachStep()
{
    // For each of the three pages, F1 and the first Help action add one path each, so after page s
    // the list holds 2(s+1) paths; after page 1, for example, four, the last two naming the Step 2
    // page.
    auto window = MakeWindow();
    const QStringList pages { QStringLiteral("user-interface_step1_add-photos.html"),
        QStringLiteral("user-interface_step2_add-filters.html"),
        QStringLiteral("user-interface_step3_setup.html") };
    auto *help = window->findChild<QMenu *>(QStringLiteral("menuHelp"));
    for (int step = 0; step < 3; ++step) {
        window->ChangePanel(step);
        QTest::keyClick(window.get(), Qt::Key_F1);
        help->actions().first()->trigger();
        QCOMPARE(opened.size(), 2 * (step + 1));
        // mid(2 * step) keeps just the two paths added for this page.
        for (const QString &path : opened.mid(2 * step)) {
            QCOMPARE(QFileInfo(path).fileName(), pages.at(step));
            // The page must exist on disk as a file, not just carry the right name.
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        }
    }
}

void TestMainWindow::longerLanguagesFitTheButtons_data()
{
    // One row per language id; the test below runs once for each row.
    QTest::addColumn<int>("languageId");
    QTest::newRow("German") << 1031;
    QTest::newRow("Japanese") << 1041;
}

// Translations run longer than English: no push button of the three steps cuts its text.
void TestMainWindow::longerLanguagesFitTheButtons()
{
    // The id of the current row, written to the settings before the window is made.
    QFETCH(int, languageId);
    WriteSettingInt(QString::fromLatin1(SettingsKey::LanguageId), languageId);
    auto window = MakeWindow();
    WriteSettingInt(QString::fromLatin1(SettingsKey::LanguageId), 1033);
    // A first menu title other than "&File" shows the translation was loaded.
    QVERIFY(window->menuBar()->actions().first()->text() != QStringLiteral("&File"));
    for (int step = 0; step < 3; ++step) {
        window->ChangePanel(step);
        QCoreApplication::processEvents();
        // Every visible push button with text in each page is checked; a width below the size hint
        // means the text is cut, and the message gives the page, name, text and both widths.
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && !button->text().isEmpty())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                    qPrintable(QStringLiteral("step %1: %2 \"%3\" %4 < %5")
                                   .arg(step + 1)
                                   .arg(button->objectName(), button->text())
                                   .arg(button->width())
                                   .arg(button->sizeHint().width())));
        }
    }
    // The profile's id is reset as well as the setting, so later tests run in the usual language.
    CUserProfile::instance()->LanguageId = 1033;
}

void TestMainWindow::startScriptRunsUnattended()
{
    // Three unattended runs, each loaded with StartLoadingFileWindows before show: a good script
    // writes its PNG and exits with 0, a broken one exits with 2, and a silent one without an
    // output folder exits with 0 having written nothing and shown no box.
    const QString photos = root.filePath(QStringLiteral("script-photos"));
    const QString out = root.filePath(QStringLiteral("script-out"));
    QVERIFY(QDir().mkpath(photos));
    QVERIFY(QDir().mkpath(out));
    const QString photo = WritePhoto(photos + QStringLiteral("/one.jpg"));
    const QString script = photos + QStringLiteral("/go.qlr");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A version 3 script with HideProcessing on, one image, Destination 1 with a DestPath, and PNG
    // output; lines end in CRLF.
    file.write(
        QStringLiteral("<Script Version=\"3\">\r\n<Properties Class=\"Script\">"
                       "<Property Name=\"HideProcessing\">1</Property></Properties>\r\n"
                       "<Images><Image Path=\"%1\"/></Images>\r\n"
                       "<Properties Class=\"Output\"><Property Name=\"Destination\">1</Property>"
                       "<Property Name=\"DestPath\">%2</Property></Properties>\r\n"
                       "<Properties Class=\"Format\"><Property "
                       "Name=\"OutputFormat\">PNG</Property></Properties>\r\n"
                       "</Script>\r\n")
            .arg(photo, out)
            .toUtf8());
    file.close();

    // A relative path is taken from where the program was started.
    QDir::setCurrent(photos);
    {
        // Made without MakeWindow because the document has to be loaded before the first show; the
        // exit code is read right after show, so the run takes place within it.
        auto window = std::make_unique<MainWindow>();
        window->StartLoadingFileWindows(QStringLiteral("go.qlr"));
        // The relative name resolved against the current folder set just above.
        QCOMPARE(window->DocumentPath(), script);
        // After the load the current folder has moved to the application's own folder.
        QCOMPARE(QDir::currentPath(), QCoreApplication::applicationDirPath());
        window->show();
        QCOMPARE(exitCodes, QList<int> { 0 });
        // A finished unattended run leaves the window hidden.
        QVERIFY(!window->isVisible());
        QVERIFY(QFile::exists(out + QStringLiteral("/one.png")));
    }
    // The run writes its log under the documents folder, and the line there counts one image and
    // zero graphical filters.
    const QString log = GetDocumentsFolder() + QStringLiteral("/Quendrasil/Quendrasil.log");
    QFile logFile(log);
    QVERIFY(logFile.open(QIODevice::ReadOnly));
    QVERIFY(
        logFile.readAll().contains("Processing 1 images with 0 graphical filter(s) per image."));
    logFile.close();

    // A script that does not load ends with 2 and runs nothing, not even the job held.
    exitCodes.clear();
    // Removed so the emptiness check after the broken script means something.
    QVERIFY(QFile::remove(out + QStringLiteral("/one.png")));
    const QString broken = photos + QStringLiteral("/broken.qlr");
    QFile brokenFile(broken);
    QVERIFY(brokenFile.open(QIODevice::WriteOnly));
    brokenFile.write("<Script Version=\"3\"><Images>");
    brokenFile.close();
    {
        auto window = std::make_unique<MainWindow>();
        window->StartLoadingFileWindows(broken);
        window->show();
        QCOMPARE(exitCodes, QList<int> { 2 });
        // Nothing written at all, not even for the image left in the list from the first run.
        QVERIFY(QDir(out).isEmpty());
    }

    // A silent script without an output folder asks nobody: it ends without a run. (Step 3
    // remembers the folder of the first script for new jobs; forget it here.)
    exitCodes.clear();
    WriteSettingString(QStringLiteral("GUI/Step3.OutputPath"), QString());
    const QString silent = photos + QStringLiteral("/silent.qlr");
    QFile silentFile(silent);
    QVERIFY(silentFile.open(QIODevice::WriteOnly));
    // Silent mode with one image and no output properties at all.
    silentFile.write(QStringLiteral("<Script Version=\"3\" Mode=\"Silent\">\r\n"
                                    "<Images><Image Path=\"%1\"/></Images>\r\n</Script>\r\n")
                         .arg(photo)
                         .toUtf8());
    silentFile.close();
    auto window = std::make_unique<MainWindow>();
    window->StartLoadingFileWindows(silent);
    window->show();
    QCOMPARE(exitCodes, QList<int> { 0 });
    QVERIFY(QDir(out).isEmpty());
    // Silent means no message box at all; a failure lists the texts seen, joined with '|'.
    QVERIFY2(user.boxesSeen.isEmpty(), qPrintable(user.boxesSeen.join('|')));
}

void TestMainWindow::fileOpenEventLoadsOnce()
{
    // A QFileOpenEvent sent to the application is taken up by the window on a later turn of the
    // event loop and loads the document once.
    auto window = MakeWindow();
    // A "\\" in a name is an ordinary character here: the path is kept as delivered.
    const QString project = root.filePath(QStringLiteral("opened\\1.qlp"));
    QVERIFY(window->SaveProject(project));
    QFileOpenEvent event(project);
    // sendEvent delivers at once, so the kind still being NoDocument just after shows the load is
    // put off.
    QCoreApplication::sendEvent(qApp, &event);
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::NoDocument)); // queued
    // QTRY_COMPARE spins the event loop until the deferred load has run.
    QTRY_COMPARE(window->DocumentKindValue(), int(MainWindow::ProjectDocument));
    QCOMPARE(window->DocumentPath(), project);
}

// The desktop may hand over a document while a run goes on: the run writes its photos as the
// job stood, and the document is loaded once the run is over.
void TestMainWindow::documentOpenedDuringARunWaitsForIt()
{
    auto window = MakeWindow();
    const QString other = root.filePath(QStringLiteral("other-out"));
    // The project saved below holds this destination and JPG; once it loads, the profile carries
    // them, yet the folder is never made, which shows the run used the job as it stood.
    CUserProfile::instance()->OutputOptions.DestPath = other;
    CUserProfile::instance()->OutputOptions.OutputFormat = QStringLiteral("JPG");
    const QString project = root.filePath(QStringLiteral("during-run.qlp"));
    QVERIFY(window->SaveProject(project));

    const QString folder = root.filePath(QStringLiteral("during-run"));
    QVERIFY(QDir().mkpath(folder));
    QStringList refused;
    // Three photos for the run, added after the project was saved, so the project itself holds
    // none.
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        CListImages::instance()->AddImage(
            WritePhoto(folder + QLatin1Char('/') + QLatin1String(name)), refused);
    // The zero timer fires on the next turn of the event loop, which comes inside ProcessToPng
    // while the run is under way.
    QTimer::singleShot(0, this, [&project] {
        QFileOpenEvent event(project);
        QCoreApplication::sendEvent(qApp, &event);
    });
    const QString out = root.filePath(QStringLiteral("during-run-out"));
    // Waits only until a.png exists; the other two photos are waited for just below.
    ProcessToPng(*window, out, QStringLiteral("a"));
    QTRY_COMPARE(QDir(out).entryList(QDir::Files).size(), 3);
    QCOMPARE(QDir(out).entryList(QDir::Files),
        QStringList({ QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png") }));

    // The held document loads only after the run, on a later turn of the loop.
    QTRY_COMPARE(window->DocumentKindValue(), int(MainWindow::ProjectDocument));
    QCOMPARE(window->DocumentPath(), project);
    QCOMPARE(CUserProfile::instance()->OutputOptions.DestPath, other);
    // The loaded project's destination was never created: no photo went there.
    QVERIFY(!QFileInfo::exists(other));
}

void TestMainWindow::saveKeyAndNew()
{
    auto window = MakeWindow();
    // A new job: Ctrl+S opens Save Project As (cancelled here), once; Ctrl+Alt+S nothing.
    int dialogs = 0;
    // One empty path queued: the first file dialog to ask gets an empty answer, which acts as
    // Cancel.
    user.filePaths = { QString() };
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    // After Ctrl+Alt+S the queue still holds its entry, so that shortcut opened no file dialog.
    QCOMPARE(user.filePaths.size(), 1);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    // The queue is empty after Ctrl+S, so exactly one dialog took the path and dialogs becomes 1.
    dialogs = user.filePaths.isEmpty() ? 1 : 0;
    QCOMPARE(dialogs, 1);

    QStringList refused;
    CListImages::instance()->AddImage(
        WritePhoto(root.filePath(QStringLiteral("new.jpg"))), refused);
    CUserProfile::instance()->Quality = 40;
    CUserProfile::instance()->SilentScript = true;
    window->Panel1()->SignalPanelChanged();
    // No keeps the job: the image stays in the list.
    user.boxAnswers = { QMessageBox::No };
    window->on_actionNew_triggered();
    QCOMPARE(CListImages::instance()->Count(), 1);
    user.boxAnswers = { QMessageBox::Yes };
    // Yes discards the job: New empties the images, resets quality to 88 and the silent flag,
    // clears the document and title mark, and leaves one history state.
    window->on_actionNew_triggered();
    QVERIFY(CListImages::instance()->IsEmpty());
    QCOMPARE(CUserProfile::instance()->Quality, 88);
    QVERIFY(!CUserProfile::instance()->SilentScript);
    QCOMPARE(window->DocumentKindValue(), int(MainWindow::NoDocument));
    QCOMPARE(window->windowTitle(), QStringLiteral("Quendrasil"));
    QCOMPARE(CStatesList::instance()->Count(), 1);
}

// Command value 1: the chosen profile is loaded over the script, whose "Silent" mode still
// holds for the run: no box, no question, a dialog that closes itself.
void TestMainWindow::scriptAskingForAProfileStaysSilent()
{
    // Output folder and photo for the run; the profile below points its output here.
    const QString folder = root.filePath(QStringLiteral("ask-profile"));
    const QString out = folder + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    const QString photo = WritePhoto(folder + QStringLiteral("/p.jpg"));
    {
        // A first window saves a profile holding the Negate filter, PNG output and this out
        // folder; it is destroyed at the end of the block, before the script is run.
        auto window = MakeWindow();
        CListImages::instance()->Clear();
        CListFilters::instance()->Clear();
        CListFilters::instance()->Append(Negate());
        CUserProfile::instance()->OutputOptions.DestPath = out;
        CUserProfile::instance()->OutputOptions.OutputFormat = QStringLiteral("PNG");
        QVERIFY(window->SaveProfile(
            folder + QStringLiteral("/negate.qlf"), QStringLiteral("Negate"), QString()));
    }
    const QString script = folder + QStringLiteral("/ask.qlr");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Silent mode, CommandId 1 in the Script properties, and one image.
    file.write(QStringLiteral(
        "<Script Version=\"3\" Mode=\"Silent\">\r\n"
        "<Properties Class=\"Script\"><Property Name=\"CommandId\">1</Property></Properties>\r\n"
        "<Images><Image Path=\"%1\"/></Images>\r\n</Script>\r\n")
                   .arg(photo)
                   .toUtf8());
    file.close();

    // The scripted user answers the profile selection dialog with this file.
    user.chosenProfile = folder + QStringLiteral("/negate.qlf");
    auto window = std::make_unique<MainWindow>();
    window->StartLoadingFileWindows(script);
    window->show();
    // Cleared so later windows get no chosen profile.
    user.chosenProfile.clear();
    QCOMPARE(exitCodes, QList<int> { 0 });
    // The silent flag from the script is still set after the profile was loaded over it.
    QVERIFY(CUserProfile::instance()->SilentScript);
    // p.png in the profile's folder shows the profile's output options drove the run.
    QVERIFY(QFile::exists(out + QStringLiteral("/p.png")));
    QVERIFY2(user.boxesSeen.isEmpty(), qPrintable(user.boxesSeen.join('|')));
}

// A user pastes photos into Step 1, saves the project, opens it again and processes it.
void TestMainWindow::pastedPhotosSurviveAReloadAndAreProcessed()
{
    auto window = MakeWindow();
    const QString folder = root.filePath(QStringLiteral("pasted"));
    const QString out = root.filePath(QStringLiteral("pasted-out"));
    QVERIFY(QDir().mkpath(folder));
    QList<QUrl> urls;
    // Pasted in the order b, a, c; the list then shows names without extension in the order a, b,
    // c.
    for (const char *name : { "b.jpg", "a.jpg", "c.jpg" })
        urls << QUrl::fromLocalFile(WritePhoto(folder + QLatin1Char('/') + QLatin1String(name)));
    // Ctrl+V in the photo list: the list passes it on to the page.
    PastePhotos(*window, urls);
    QListWidget *list = window->Panel1()->PhotoList();
    const QStringList shown { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    // Reads the rows' texts from top to bottom.
    const auto texts = [list]() {
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    };
    QCOMPARE(texts(), shown);
    QVERIFY(window->AnyPanelChanged());
    // The paste is one step of the history.
    auto *undo = window->findChild<QAction *>(QStringLiteral("actionUndo"));
    // QTRY_VERIFY because the action is enabled on a later turn of the event loop, not during the
    // paste.
    QTRY_VERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(list->count(), 0);
    auto *redo = window->findChild<QAction *>(QStringLiteral("actionRedo"));
    QTRY_VERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(texts(), shown);

    const QString project = root.filePath(QStringLiteral("pasted.qlp"));
    user.filePaths = { project };
    // Save As takes the queued path and writes the project.
    window->findChild<QAction *>(QStringLiteral("actionSave_As"))->trigger();
    QVERIFY(QFile::exists(project));
    user.boxAnswers = { QMessageBox::Yes };
    // New asks before discarding; Yes empties the list.
    window->findChild<QAction *>(QStringLiteral("actionNew"))->trigger();
    QCOMPARE(list->count(), 0);
    user.filePaths = { project };
    // Load takes the queued path; the reload brings back the same rows and no change mark.
    window->findChild<QAction *>(QStringLiteral("actionLoad"))->trigger();
    QCOMPARE(texts(), shown);
    QVERIFY(!window->AnyPanelChanged());

    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    output.DestPath = out;
    output.OutputFormat = QStringLiteral("PNG");
    // The extension is updated after the format changes, as ProcessToPng also does.
    CUserProfile::instance()->UpdateOutputExtension();
    output.HideProcessing = true; // the run closes its window itself
    // Both answers are queued before the trigger because the questions come while it runs.
    user.boxAnswers = { QMessageBox::Yes, QMessageBox::Yes }; // create the folder, then go
    window->findChild<QAction *>(QStringLiteral("actionProcess"))->trigger();
    // QDir::Name fixes the order of the entries so the list compares the same way every time.
    QTRY_COMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
        QStringList({ QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png") }));
    // Turned back off so later tests show the processing window.
    output.HideProcessing = false;
}

// The whole road of a filter: Step 2's Add Filter, the picker, the Resize page set to
// 800 x 600, OK; then Process writes photos of that size.
// Pastes the photo into Step 1 and goes on to Step 2.
void TestMainWindow::PastePhotoAndOpenStep2(MainWindow &window, const QString &photo)
{
    // The photo goes in through Step 1's paste, then the Step 2 action switches pages; the wait
    // covers a page switch that ends on a later turn of the loop.
    PastePhotos(window, { QUrl::fromLocalFile(photo) });
    window.findChild<QAction *>(QStringLiteral("actionStep_2_Edit_Photos"))->trigger();
    QTRY_VERIFY(window.Panel2()->isVisible());
}

// Adds the filter through Step 2's picker; `onPage` works its settings page before OK.
void TestMainWindow::AddFilter(
    MainWindow &window, const QString &filter, const std::function<void(QWidget *)> &onPage)
{
    // The count before, so the wait below asks for exactly one more filter.
    const qsizetype before = CListFilters::instance()->Count();
    // Two dialog steps queued in order: the first dialog to open is the picker, the second the
    // chosen filter's settings page.
    user.dialogSteps << [filter](QDialog *picker) { PickFilter(picker, filter); };
    user.dialogSteps << [onPage](QDialog *settings) {
        // As a user sees the photo's size before typing a size of its own.
        QTRY_VERIFY(qobject_cast<CFilterSettings *>(settings)->SampleRead());
        // onPage works the page only after the sample has been read.
        onPage(settings);
        auto *box = settings->findChild<QDialogButtonBox *>();
        // OK through the page's own button box, as a user would click it.
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    QTest::mouseClick(window.Panel2()->findChild<QPushButton *>(QStringLiteral("buttonAddFilter")),
        Qt::LeftButton);
    // The filter is counted after the dialogs close, so the wait spins the loop until it shows up.
    QTRY_COMPARE(CListFilters::instance()->Count(), before + 1);
    // Both steps were used up, so both dialogs did appear.
    QVERIFY(user.dialogSteps.isEmpty());
}

// Runs the job into `out` as PNG without the processing window; the path of `name`'s output.
QString TestMainWindow::ProcessToPng(MainWindow &window, const QString &out, const QString &name)
{
    // Sets the output folder, PNG and a hidden processing window, answers the two questions,
    // triggers Process and waits up to 20 seconds for the named output.
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    output.DestPath = out;
    output.OutputFormat = QStringLiteral("PNG");
    CUserProfile::instance()->UpdateOutputExtension();
    output.HideProcessing = true;
    user.boxAnswers = { QMessageBox::Yes, QMessageBox::Yes }; // create the folder, then go
    window.findChild<QAction *>(QStringLiteral("actionProcess"))->trigger();
    // The expected file, out/name.png; out "x" with name "wide", for example, gives x/wide.png.
    const QString written = out + QLatin1Char('/') + name + QStringLiteral(".png");
    // The wait sits in a lambda because a failing QTRY_VERIFY returns without a value, which this
    // QString function could not do.
    [&]() { QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 20000); }();
    // Turned back off for the runs of later tests.
    output.HideProcessing = false;
    return written;
}

namespace {

// Types into a spin box of the page as a user does, leaving it with Tab.
void TypeInto(QWidget *page, const char *name, const QString &text)
{
    // The spin box is found by object name; a failing QVERIFY ends only this helper, and the
    // caller goes on.
    auto *spin = page->findChild<QAbstractSpinBox *>(QString::fromLatin1(name));
    QVERIFY(spin);
    spin->setFocus();
    // Ctrl+A selects the current text so the typed text replaces it; Tab then moves focus on and
    // the value is taken.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Tab);
}

} // namespace

void TestMainWindow::resizeAddedInStep2ShapesTheOutput()
{
    auto window = MakeWindow();
    const QString folder = root.filePath(QStringLiteral("resize"));
    QVERIFY(QDir().mkpath(folder));
    // A 4000 x 3000 photo: the 800 x 600 asked for keeps the same 4:3 shape.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    QVERIFY(photo.save(folder + QStringLiteral("/wide.jpg"), "JPEG"));
    PastePhotoAndOpenStep2(*window, folder + QStringLiteral("/wide.jpg"));
    AddFilter(*window, QStringLiteral("Resize"), [](QWidget *settings) {
        TypeInto(settings, "spinWidth", QStringLiteral("800"));
        TypeInto(settings, "spinHeight", QStringLiteral("600"));
    });
    // The new filter is the first in the chain and carries the Resize id.
    QCOMPARE(CListFilters::instance()->Filters().first().id, qint32(FilterId::Resize));
    QVERIFY(window->AnyPanelChanged());

    // The chain's preview is drawn at the size shown, the whole photo fitted; zoomed in, it is
    // the full-size render.
    auto *preview = window->Panel2()->findChild<CControlImage *>(QStringLiteral("scrollImageFilters"));
    auto *original = window->Panel2()->findChild<CControlImage *>(QStringLiteral("scrollImageOriginal"));
    QVERIFY(preview && original);
    // A zoom waits for both views: one still loading ignores the buttons.
    QTRY_VERIFY_WITH_TIMEOUT(preview->ViewSizeRenderCount() > 0 && !preview->IsLoading()
            && preview->imageLoaded && !original->IsLoading(), EventTimeoutMs);
    // FitZoom is a percentage: at fit the render is 4000 * fit / 100 columns wide, rounded, so a
    // fit of 20 gives 800.
    const double fit = preview->FitZoom();
    QCOMPARE(preview->Zoom(), fit);
    QCOMPARE(int(preview->ImageResized().image.columns()), qRound(4000 * fit / 100));
    // After zooming in, the width of the render follows the new zoom, so the preview was drawn
    // again at the larger size.
    QTest::mouseClick(
        window->Panel2()->findChild<QAbstractButton *>(QStringLiteral("buttonZoomInFilters")),
        Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(preview->Zoom() > fit && !preview->IsLoading()
            && int(preview->ImageResized().image.columns()) == qRound(4000 * preview->Zoom() / 100),
        EventTimeoutMs);

    const QString written = ProcessToPng(
        *window, root.filePath(QStringLiteral("resize-out")), QStringLiteral("wide"));
    // Retried until the image read has the size, since ProcessToPng only waits for the file to
    // exist.
    QTRY_COMPARE(QImage(written).size(), QSize(800, 600));
}

void TestMainWindow::brightnessAndThumbnailPagesShapeTheOutput()
{
    auto window = MakeWindow();
    const QString folder = root.filePath(QStringLiteral("pages"));
    QVERIFY(QDir().mkpath(folder));
    // A flat grey of 100 in every channel, whose HSL lightness is also 100.
    const QColor grey(100, 100, 100);
    QImage photo(1000, 750, QImage::Format_RGB32);
    photo.fill(grey);
    QVERIFY(photo.save(folder + QStringLiteral("/grey.png"), "PNG"));
    PastePhotoAndOpenStep2(*window, folder + QStringLiteral("/grey.png"));
    AddFilter(*window, QStringLiteral("Brightness"), [](QWidget *settings) {
        auto *lightness = settings->findChild<QSlider *>(QStringLiteral("sliderLightness"));
        QVERIFY(lightness);
        lightness->setFocus();
        // Five PageUp presses; the value of five page steps shows the slider started at 0.
        for (int step = 0; step < 5; ++step)
            QTest::keyClick(lightness, Qt::Key_PageUp);
        QCOMPARE(lightness->value(), 5 * lightness->pageStep());
    });
    // A 200 x 200 box: the 1000 x 750 photo fits it as 200 x 150, keeping its shape.
    AddFilter(*window, QStringLiteral("Thumbnail"), [](QWidget *settings) {
        TypeInto(settings, "spinWidth", QStringLiteral("200"));
        TypeInto(settings, "spinHeight", QStringLiteral("200"));
    });
    const QList<SFilterRecord> chain = CListFilters::instance()->Filters();
    QCOMPARE(chain.size(), 2);
    QCOMPARE(chain.at(1).id, qint32(FilterId::Thumbnail));

    const QString written
        = ProcessToPng(*window, root.filePath(QStringLiteral("pages-out")), QStringLiteral("grey"));
    QTRY_COMPARE(QImage(written).size(), QSize(200, 150));
    // The pixel at the centre, (100, 75), must be lighter than 120, the grey plus 20, so the
    // brightness change reached the output.
    QVERIFY(qGray(QImage(written).pixel(100, 75)) > grey.lightness() + 20);
}

void TestMainWindow::scriptMadeThroughThePagesRunsAlike()
{
    const QString folder = root.filePath(QStringLiteral("annotate"));
    const QString unattended = root.filePath(QStringLiteral("annotate-script-out"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(unattended));
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(90, 140, 60));
    QVERIFY(photo.save(folder + QStringLiteral("/field.png"), "PNG"));
    const QString script = folder + QStringLiteral("/stamp.qlr");
    // The interactive run's output, compared below with that of the script run.
    QImage interactive;
    {
        auto window = MakeWindow();
        PastePhotoAndOpenStep2(*window, folder + QStringLiteral("/field.png"));
        AddFilter(*window, QStringLiteral("Simple Border"),
            [](QWidget *settings) { TypeInto(settings, "spinTop", QStringLiteral("12")); });
        AddFilter(*window, QStringLiteral("Comment"), [](QWidget *settings) {
            auto *text = settings->findChild<QPlainTextEdit *>(QStringLiteral("editComment"));
            QVERIFY(text);
            text->setFocus();
            QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
            // [Filename] is typed into the comment text as it stands.
            QTest::keyClicks(text, QStringLiteral("Taken at [Filename]"));
        });
        QCOMPARE(CListFilters::instance()->Count(), 2);
        interactive = QImage(ProcessToPng(
            *window, root.filePath(QStringLiteral("annotate-out")), QStringLiteral("field")));
        QVERIFY(!interactive.isNull());
        // 640 + 24 = 664 and 480 + 24 = 504.
        QCOMPARE(interactive.size(), QSize(640 + 2 * 12, 480 + 2 * 12));

        // Saved as a script that writes elsewhere, without notifications.
        SOutputOptions &output = CUserProfile::instance()->OutputOptions;
        output.DestPath = unattended;
        output.HideProcessing = true;
        user.boxAnswers = { QMessageBox::Yes };
        QVERIFY(window->SaveScript(script));
        output.HideProcessing = false;
    }

    // Opened as from the file manager: the script runs at once, asking nothing; its window
    // shows the summary until the user presses OK.
    const QString written = unattended + QStringLiteral("/field.png");
    // The runner's processing dialog: waits up to 20 seconds for the file, then for the button to
    // read OK, and clicks it.
    user.dialogSteps << [written](QDialog *progress) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), 20000);
        auto *button = progress->findChild<QPushButton *>(QStringLiteral("buttonOKCancel"));
        QVERIFY(button);
        QTRY_COMPARE(button->text(), QStringLiteral("OK"));
        QTest::mouseClick(button, Qt::LeftButton);
    };
    exitCodes.clear();
    // A new window loads the script before show; the run happens while it is shown.
    auto runner = std::make_unique<MainWindow>();
    runner->StartLoadingFileWindows(script);
    runner->show();
    QVERIFY(user.dialogSteps.isEmpty());
    QCOMPARE(exitCodes, QList<int> { 0 });
    const QImage again(written);
    QCOMPARE(again.size(), interactive.size());
    // Both images converted to one format and compared pixel for pixel.
    QVERIFY(again.convertToFormat(QImage::Format_RGB32)
        == interactive.convertToFormat(QImage::Format_RGB32));
    // The comment is drawn: some pixels inside the border are no longer the photo's green.
    int stamped = 0;
    // Every second pixel inside the border, 320 x 240 = 76800 samples, counting those whose green
    // differs from 140 by more than 40.
    for (int y = 12; y < 480 + 12; y += 2) {
        for (int x = 12; x < 640 + 12; x += 2)
            stamped += qAbs(qGreen(again.pixel(x, y)) - 140) > 40 ? 1 : 0;
    }
    // More than 20 such pixels means text was drawn over the photo.
    QVERIFY2(stamped > 20, qPrintable(QString::number(stamped)));
}

// Step 3 through its controls: JPEG with quality 70 and line interlacing from the format
// options, sent to an SFTP server; the photo arrives there with those options, replacing an
// earlier upload on the run's one login.
void TestMainWindow::jpegOptionsReachAnSftpServer()
{
    CTestSshServer ssh;
    // The test is skipped when the local SSH server cannot start; the message gives the reason.
    const QString problem = ssh.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QString remote = ssh.MakeWritableFolder(QStringLiteral("delivered"));
    QVERIFY(!remote.isEmpty());

    auto window = MakeWindow();
    const QString folder = root.filePath(QStringLiteral("sftp"));
    QVERIFY(QDir().mkpath(folder));
    QImage photo(800, 600, QImage::Format_RGB32);
    // A varied pattern, each pixel built from x, y and x * y modulo 256, so the JPEG has real
    // detail to encode.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    QVERIFY(photo.save(folder + QStringLiteral("/pattern.png"), "PNG"));
    PastePhotoAndOpenStep2(*window, folder + QStringLiteral("/pattern.png"));
    AddFilter(*window, QStringLiteral("Resize"), [](QWidget *settings) {
        TypeInto(settings, "spinWidth", QStringLiteral("400"));
        TypeInto(settings, "spinHeight", QStringLiteral("300"));
    });

    window->findChild<QAction *>(QStringLiteral("actionStep_3_Setup"))->trigger();
    CMainPanel3 *step3 = window->Panel3();
    QTRY_VERIFY(step3->isVisible());
    // The destination first: choosing one refills the format list.
    Choose(step3->findChild<QComboBox *>(QStringLiteral("comboDestination")), 2);
    auto *sftp = step3->findChild<QCheckBox *>(QStringLiteral("checkUseSFTP"));
    if (!sftp->isChecked())
        Click(sftp);
    // Types into a Step 3 line edit found by object name.
    const auto type = [step3](const char *name, const QString &text) {
        TypeInto(step3->findChild<QLineEdit *>(QString::fromLatin1(name)), text);
    };
    type("editFTPHost", QStringLiteral("127.0.0.1"));
    type("editFTPPort", QString::number(ssh.Port()));
    type("editFTPUsername", ssh.User());
    type("editFTPPassword", ssh.Password());
    type("editFTPFolder", remote);
    // Moved: the source goes once its photo is on the server.
    WriteSettingInt(QStringLiteral("GUI/Step3.ShowTipDeleteSource"), 0);
    auto *deleteSource = step3->findChild<QCheckBox *>(QStringLiteral("checkDeleteSource"));
    if (!deleteSource->isChecked())
        Click(deleteSource);

    auto *formats = step3->findChild<QComboBox *>(QStringLiteral("comboOutputFormat"));
    // Chooses the entry whose text starts with "JPG - ".
    Choose(formats, formats->findText(QStringLiteral("JPG - "), Qt::MatchStartsWith));
    // Answers the format options dialog: quality 70, Line Interlace, then OK.
    user.dialogSteps << [](QDialog *options) {
        auto *quality = options->findChild<QSpinBox *>(QStringLiteral("spinSizeQualityJPG"));
        QVERIFY(quality && quality->isVisible());
        quality->setFocus();
        QTest::keyClick(quality, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(quality, QStringLiteral("70"));
        QTest::keyClick(quality, Qt::Key_Tab);
        auto *interlace = options->findChild<QComboBox *>(QStringLiteral("comboInterlaceJPG"));
        Choose(interlace, interlace->findText(QStringLiteral("Line Interlace")));
        QTest::mouseClick(
            options->findChild<QPushButton *>(QStringLiteral("buttonOK")), Qt::LeftButton);
    };
    QTest::mouseClick(
        step3->findChild<QPushButton *>(QStringLiteral("buttonFormatSettings")), Qt::LeftButton);
    // The queued step was used, so the options dialog did open.
    QVERIFY(user.dialogSteps.isEmpty());

    const QString delivered = remote + QStringLiteral("/pattern.jpg");
    // An earlier file at the target path, handed to the server's user with chown, which the upload
    // must replace.
    QVERIFY(WriteFile(delivered, "an earlier upload"));
    QCOMPARE(RunTool(QStringLiteral("/bin/chown"), { ssh.User(), delivered }), 0);
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    output.HideProcessing = true; // the run closes its window itself
    // Written in a work folder and sent; the local output folder stays as it is.
    output.DestPath = root.filePath(QStringLiteral("sftp-local"));
    QVERIFY(QDir().mkpath(output.DestPath));
    // The server refuses the login first: the photo is not delivered, and its source stays.
    const QString source = folder + QStringLiteral("/pattern.png");
    // Two runs, the first with a wrong password and the second with the right one; only the second
    // may deliver the photo and remove its source.
    for (const QString &password : { QStringLiteral("wrong"), ssh.Password() }) {
        type("editFTPPassword", password);
        user.boxAnswers = { QMessageBox::Yes, QMessageBox::Ok }; // go, and delete the source
        window->findChild<QAction *>(QStringLiteral("actionProcess"))->trigger();
        // Waits up to 60 seconds until both queued answers have been used.
        QTRY_VERIFY_WITH_TIMEOUT(user.boxAnswers.isEmpty(), 60000);
        // The source is still there only after the run with the wrong password.
        QCOMPARE(QFile::exists(source), password == QStringLiteral("wrong"));
    }
    output.HideProcessing = false;
    output.DeleteSource = false;
    QCOMPARE(QImage(delivered).width(), 400);
    // One login in all across both runs, by the server's count.
    QCOMPARE(ssh.Logins(), 1);
    // Hidden files are listed too, so no leftover temporary file is missed.
    QCOMPARE(QDir(remote).entryList(QDir::Files | QDir::Hidden), QStringList({ "pattern.jpg" }));

    QFile file(delivered);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The JPEG start marker and, as the message says, the marker of a progressive frame.
    QVERIFY(bytes.startsWith("\xff\xd8"));
    QVERIFY2(bytes.contains("\xff\xc2"), "not a progressive (interlaced) JPEG");
    Magick::Image written;
    written.read(delivered.toStdString());
    // The quality read back from the file is 70, so the value typed in the options dialog reached
    // the encoder.
    QCOMPARE(int(written.quality()), 70);
    QCOMPARE(QSize(int(written.columns()), int(written.rows())), QSize(400, 300));
    // The local output folder is still empty after the upload.
    QVERIFY(QDir(output.DestPath).isEmpty());
}

// A run of some seconds as a user makes it: four large photos pasted, JPG chosen in Step 3 and
// kept across a change of destination, Process; the processing window's summary gives the
// run's time, Return closes it, and the photos are on disk.
void TestMainWindow::runThroughTheWindowEndsInPhotosAndItsTime()
{
    auto window = MakeWindow();
    const QString folder = root.filePath(QStringLiteral("timed"));
    const QString out = root.filePath(QStringLiteral("timed-out"));
    QVERIFY(QDir().mkpath(folder));
    QList<QUrl> urls;
    for (int index = 0; index < 4; ++index) {
        // Four 2400 x 1600 grey photos with Gaussian noise, so that encoding takes a measurable
        // time.
        Magick::Image photo(Magick::Geometry(2400, 1600), Magick::Color("grey50"));
        photo.addNoise(MagickCore::GaussianNoise);
        const QString path = QStringLiteral("%1/%2.png").arg(folder).arg(index);
        photo.write(path.toStdString());
        urls << QUrl::fromLocalFile(path);
    }
    PastePhotos(*window, urls);

    window->findChild<QAction *>(QStringLiteral("actionStep_3_Setup"))->trigger();
    QTRY_VERIFY(window->Panel3()->isVisible());
    auto *format = window->Panel3()->findChild<QComboBox *>(QStringLiteral("comboOutputFormat"));
    auto *destination
        = window->Panel3()->findChild<QComboBox *>(QStringLiteral("comboDestination"));
    Choose(format, format->findText(QStringLiteral("JPG"), Qt::MatchStartsWith));
    // The destination is switched away and back; the format must still be JPG afterwards.
    Choose(destination, 1);
    Choose(destination, 0);
    QVERIFY(format->currentText().startsWith(QStringLiteral("JPG")));
    TypeInto(window->Panel3()->findChild<QLineEdit *>(QStringLiteral("editDestinationPath")), out);
    // The processing window stays shown this time, so its summary can be read.
    CUserProfile::instance()->OutputOptions.HideProcessing = false;

    QString summary;
    qint64 photosApartMs = 0;
    user.boxAnswers = { QMessageBox::Yes, QMessageBox::Yes }; // create the folder, then go
    user.dialogSteps << [&](QDialog *dialog) {
        auto *controller = qobject_cast<CProcessController *>(dialog);
        QVERIFY(controller);
        // Between the first photo done and the last: a span the run's time must cover.
        QElapsedTimer clock;
        // PhotosChanged(done, total): the clock starts when the first photo is done and is read
        // when done equals total; with four photos, from done 1 to done 4.
        connect(controller->Core(), &CBatchCore::PhotosChanged, dialog, [&](int done, int total) {
            if (done == 1)
                clock.start();
            else if (done == total && clock.isValid())
                photosApartMs = clock.elapsed();
        });
        // Waits for the batch to finish, then reads the summary and presses Return to close the
        // dialog.
        QTRY_VERIFY_WITH_TIMEOUT(controller->Core()->IsFinished(), 60000);
        summary = dialog->findChild<QPlainTextEdit *>()->toPlainText();
        QTest::keyClick(dialog, Qt::Key_Return);
    };
    window->findChild<QAction *>(QStringLiteral("actionProcess"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(summary.contains(QStringLiteral("Time elapsed")), 60000);
    // The controller is either gone or hidden once Return has closed it.
    QTRY_VERIFY(!window->findChild<CProcessController *>()
        || !window->findChild<CProcessController *>()->isVisible());

    // Optional minutes, seconds, and one digit of tenths: "1:02.3s" gives 60000 + 2000 + 300 =
    // 62300 ms and "4.5s" gives 4500.
    const QRegularExpression time(QStringLiteral("Time elapsed: (?:(\\d+):)?(\\d+)\\.(\\d)s"));
    const QRegularExpressionMatch shown = time.match(summary);
    QVERIFY2(shown.hasMatch(), qPrintable(summary));
    const qint64 shownMs = shown.captured(1).toLongLong() * 60000
        + shown.captured(2).toLongLong() * 1000 + shown.captured(3).toLongLong() * 100;
    // 100 ms of slack covers the tenths the summary drops.
    QVERIFY2(shownMs + 100 >= photosApartMs,
        qPrintable(
            QStringLiteral("shown %1 ms, photos %2 ms apart").arg(shownMs).arg(photosApartMs)));
    // All four photos were written as JPG.
    QCOMPARE(QDir(out).entryList({ QStringLiteral("*.jpg") }, QDir::Files).size(), 4);
}

// Step 3's Test Connection against a server that takes the connection and never answers, then
// Ctrl+Q: the window goes at once and the test, asked to stop, ends on its own.
void TestMainWindow::quittingDuringAConnectionTestDoesNotWaitForIt()
{
    // A server that accepts connections and never answers; skipped when it cannot start.
    CTestSilentServer silent;
    const QString problem = silent.Start();
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    auto window = MakeWindow();
    window->findChild<QAction *>(QStringLiteral("actionStep_3_Setup"))->trigger();
    CMainPanel3 *step3 = window->Panel3();
    QTRY_VERIFY(step3->isVisible());
    // The destination is chosen first, as in the SFTP test above.
    Choose(step3->findChild<QComboBox *>(QStringLiteral("comboDestination")), 2);
    TypeInto(step3->findChild<QLineEdit *>(QStringLiteral("editFTPHost")),
        QStringLiteral("127.0.0.1"));
    TypeInto(step3->findChild<QLineEdit *>(QStringLiteral("editFTPPort")),
        QString::number(silent.Port()));
    QTest::mouseClick(step3->findChild<QPushButton *>(QStringLiteral("buttonTestFTPConnection")),
        Qt::LeftButton);
    // The server has a caller, so the connection test is under way.
    QTRY_VERIFY(silent.Callers() > 0);
    QVERIFY(step3->IsTestRunning());

    // The close question is answered No, keeping the unsaved job unsaved.
    user.saveProjectButton = QStringLiteral("buttonNo"); // the job changed: not saved
    // Offscreen leaves the activation with the destination's closed list.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    // Ctrl+Q closes at once: the window is hidden without waiting for the connection test.
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window->isVisible());
    window.reset(); // as the program deletes its window once the event loop is over
    // Right after the window is deleted one released upload thread still runs; the next check
    // waits until it has ended by itself.
    QCOMPARE(RunningReleasedThreads("CUploadThread"), 1);
    QTRY_COMPARE(RunningReleasedThreads("CUploadThread"), 0);
}

QUENDRASIL_TEST_MAIN_WITH(TestMainWindow, QApplication, InitializeImageEngine)
#include "tst_mainwindow.moc"
