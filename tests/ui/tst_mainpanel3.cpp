/*
 * Drives the step-three output panel through its widgets as a user would, and checks that each
 * choice reaches the profile's output options, the settings store and the undo list. Each test
 * function gets a fresh panel from init and loses it in cleanup. The profile's output options and
 * the states list are singletons that outlive every panel, so tests clear or set whatever they
 * measure. A scripted user, installed as an application event filter, answers each dialog with a
 * queued step, and a registered tip runner records tip keys. Connection tests start local servers
 * and skip when a server cannot start.
 */
#include "ImageEngineSetup.h"
#include "ScriptedUser.h"
#include "TestMain.h"
#include "TestServers.h"
#include "WidgetInput.h"

#include "FormatsEnum.h"
#include "MainPanel3.h"
#include "Settings.h"
#include "StatesList.h"
#include "TextCodecs.h"
#include "UserProfile.h"
#include "WorkerThread.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

namespace {

// Returns the first row whose text starts with the coder and " - ", or -1 when none does; callers
// use -1 to skip formats missing from this build. Because the separator is part of the match, "PS"
// matches "PS - ..." but never "EPS - ...".
int RowOf(QComboBox *combo, const QString &coder)
{
    // Starts at row 1 because row 0 is the keep-original entry, which has no coder prefix.
    for (int index = 1; index < combo->count(); ++index) {
        if (combo->itemText(index).startsWith(coder + QStringLiteral(" - ")))
            return index;
    }
    return -1;
}

} // namespace

// QtTest runs initTestCase once, then each private slot with init before it and cleanup after it;
// a slot with a _data twin runs once per data row.
class TestMainPanel3 : public QObject
{
    Q_OBJECT

    template<typename T> T *Find(const QString &name)
    {
        // findChild searches the whole widget tree by object name; qFatal stops the run at once if
        // a widget is renamed, instead of letting a test use a null pointer.
        T *widget = panel->findChild<T *>(name);
        if (!widget)
            qFatal("no %s", qPrintable(name));
        return widget;
    }

    // Held by unique_ptr so a test can destroy the panel while it is working, or swap in a new one
    // to act as a new job.
    std::unique_ptr<CMainPanel3> panel;
    CScriptedUser user;
    // Keys passed to the tip runner, in order; init clears it for each test.
    QStringList tipsShown;
    // The profile object the panel writes every choice to; tests read it to see what a job would
    // receive.
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    // Undo history; tests clear it and compare Count() before and after a step to count the states
    // that step records.
    CStatesList *states = CStatesList::instance();

    // Members rather than locals, so one server start can serve several data rows.
    CTestFtpServer ftp;
    CTestSshServer ssh;

private slots:
    void initTestCase()
    {
        CFormatsEnum::instance()->GenerateList(); // the main window's start does this
        // As an application-wide filter the scripted user sees events for every window, including
        // modal dialogs the panel opens.
        qApp->installEventFilter(&user);
        // Tips are recorded by key instead of shown, so no tip dialog blocks a test.
        CMainPanel3::SetTipRunner(
            [this](QWidget *, const QString &key, const QString &) { tipsShown << key; });
    }

    void init()
    {
        // A signal or slot connection that fails in the panel prints one of these warnings, which
        // this turns into a test failure.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No such slot|No matching signal")));
        tipsShown.clear();
        user.Clear();
        // Resets the hold that selectOutputFolderKeepsTheCallersHold sets, since the states list
        // is shared.
        states->quiet = false;
        // No format settings dialog is registered at the start, which
        // settingsButtonRunsTheRegisteredDialog relies on.
        CMainPanel3::SetFormatSettingsRunner({});
        panel = std::make_unique<CMainPanel3>();
        panel->show();
        // Clicks and typing only land once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

    void cleanup()
    {
        // Destroys the panel so the next init builds a new one.
        panel.reset();
    }

    // A new panel leaves the job at its defaults: destination 1 is the folder page, and with the
    // keep-original format the multi-page box is disabled.
    void startsInTheResetState()
    {
        QCOMPARE(panel->modified, false);
        QCOMPARE(output.Destination, 1);
        QCOMPARE(output.OutputFormat, SOutputOptions::KeepOriginalFormat());
        QCOMPARE(output.OriginalDate, true);
        QCOMPARE(output.OutputFolder, QStringLiteral("Processed"));
        QCOMPARE(output.FTPFolder, QStringLiteral("/"));
        QCOMPARE(output.FTPPort, QStringLiteral("22"));
        QCOMPARE(output.UseSFTP, true);
        QVERIFY(!Find<QCheckBox>(QStringLiteral("checkMultipage"))->isEnabled());
        QCOMPARE(Find<QStackedWidget>(QStringLiteral("swDestinations"))->currentIndex(), 0);
        auto *formats = Find<QComboBox>(QStringLiteral("comboOutputFormat"));
        QVERIFY(formats->count() > 10);
        auto *destinations = Find<QComboBox>(QStringLiteral("comboDestination"));
        // Every item in both combos must carry an icon; the failure message names the item.
        for (QComboBox *combo : { formats, destinations }) {
            for (int index = 0; index < combo->count(); ++index)
                QVERIFY2(!combo->itemIcon(index).isNull(), qPrintable(combo->itemText(index)));
        }
    }

    // The combo index and the stored destination differ by one: index 0 is destination 1, index 1
    // is 2, index 2 is 3.
    void eachDestinationShowsItsPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("page");
        QTest::newRow("folder") << 0 << 1 << "pageMyComputer";
        QTest::newRow("e-mail") << 1 << 2 << "pageEmail";
        QTest::newRow("ftp") << 2 << 3 << "pageFTP";
    }

    void eachDestinationShowsItsPage()
    {
        QFETCH(int, index);
        QFETCH(int, destination);
        QFETCH(QString, page);
        auto *formats = Find<QComboBox>(QStringLiteral("comboOutputFormat"));
        // PDF with multi-page on is set up first so the test can see both survive a change of
        // destination.
        Choose(formats, RowOf(formats, QStringLiteral("PDF")));
        Click(Find<QCheckBox>(QStringLiteral("checkMultipage")));
        QVERIFY(output.Multipage);
        // From another destination, so that each choice is a change.
        auto *combo = Find<QComboBox>(QStringLiteral("comboDestination"));
        // For index 2 the combo first moves to 1; for index 0 or 1 it moves to 2.
        Choose(combo, index == 2 ? 1 : 2);
        QCOMPARE(output.OutputFormat, QStringLiteral("PDF"));
        QVERIFY(output.Multipage);
        // Cleared here so the count measures only the destination choice below.
        states->Clear();
        const int before = states->Count();
        Choose(combo, index);
        QCOMPARE(output.Destination, destination);
        QCOMPARE(
            Find<QStackedWidget>(QStringLiteral("swDestinations"))->currentWidget()->objectName(),
            page);
        // A new destination keeps the chosen format and its multi-page choice, in one undo
        // state.
        QCOMPARE(output.OutputFormat, QStringLiteral("PDF"));
        // Items read "PDF - description", so only the first three characters are compared.
        QCOMPARE(formats->currentText().left(3), QStringLiteral("PDF"));
        QVERIFY(output.Multipage);
        QVERIFY(Find<QCheckBox>(QStringLiteral("checkMultipage"))->isChecked());
        QCOMPARE(states->Count(), before + 1);
        QVERIFY(panel->modified);
    }

    void destinationChecksReachTheJob()
    {
        auto *combo = Find<QComboBox>(QStringLiteral("comboDestination"));
        // Index 1 is the e-mail page and index 2 is the FTP page.
        Choose(combo, 1);
        Click(Find<QCheckBox>(QStringLiteral("checkSaveOnDiskMail")));
        QVERIFY(output.SaveOnDiskMail);
        Choose(combo, 2);
        Click(Find<QCheckBox>(QStringLiteral("checkSaveOnDiskFTP")));
        QVERIFY(output.SaveOnDiskFTP);
        QTest::mouseClick(
            Find<QCheckBox>(QStringLiteral("checkRecreateFolderStruct")), Qt::LeftButton);
        // Ticking the recreate box sets folder mode 1 in the job and moves the folder combo to
        // match.
        QCOMPARE(output.OutputFolderStruct, 1);
        QCOMPARE(Find<QComboBox>(QStringLiteral("comboFolderStructure"))->currentIndex(), 1);
        // SFTP off and on sets the usual port, whatever was typed.
        auto *portEdit = Find<QLineEdit>(QStringLiteral("editFTPPort"));
        // A non-standard port is typed first, so the following checks show the toggle overwrites
        // it.
        TypeInto(portEdit, QStringLiteral("2121"));
        Click(Find<QCheckBox>(QStringLiteral("checkUseSFTP")));
        QCOMPARE(output.UseSFTP, false);
        QCOMPARE(output.FTPPort, QStringLiteral("21"));
        // The default of 1 means a missing key would fail; reading 0 proves the toggle wrote the
        // setting at once.
        QCOMPARE(ReadSettingInt(QStringLiteral("GUI/Step3.FTP.UseSFTP"), 1), 0);
        Click(Find<QCheckBox>(QStringLiteral("checkUseSFTP")));
        QCOMPARE(output.FTPPort, QStringLiteral("22"));
        // The password is held and remembered as Base64, shown as typed.
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPPassword")), QStringLiteral("pa:ss word"));
        QCOMPARE(output.FTPPassword, Base64EncodeString(QStringLiteral("pa:ss word")));
        // The setting holds the same encoded text as the job, not the typed text.
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.Password"), QString()),
            output.FTPPassword);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPHost")), QStringLiteral("example.org"));
        QCOMPARE(ReadSettingString(QStringLiteral("GUI/Upload.FTP.Host"), QString()),
            QStringLiteral("example.org"));
        // A new panel (a new job) takes the remembered server.
        panel = std::make_unique<CMainPanel3>();
        // The replaced panel is destroyed, and the FTP page of the new one is filled from what the
        // old one stored.
        Choose(Find<QComboBox>(QStringLiteral("comboDestination")), 2);
        QCOMPARE(
            Find<QLineEdit>(QStringLiteral("editFTPPassword"))->text(), QStringLiteral("pa:ss word"));
        QCOMPARE(
            Find<QLineEdit>(QStringLiteral("editFTPHost"))->text(), QStringLiteral("example.org"));
    }

    void eachFolderModeReachesTheJob_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("editEnabled");
        QTest::addColumn<bool>("selectEnabled");
        QTest::addColumn<QString>("tip");
        QTest::newRow("selected folder") << 0 << true << true << QString();
        QTest::newRow("recreate tree") << 1 << true << true << QString();
        // Using the photos' own folder needs no path, so both the edit and the select button are
        // disabled and the source-path tip shows.
        QTest::newRow("photos' folder") << 2 << false << false << "Step3.ShowTipSourcePath";
        // In subfolder mode the edit takes the subfolder name, so it stays enabled while the
        // folder button does not.
        QTest::newRow("subfolder") << 3 << true << false << QString();
    }

    void eachFolderModeReachesTheJob()
    {
        QFETCH(int, mode);
        QFETCH(bool, editEnabled);
        QFETCH(bool, selectEnabled);
        QFETCH(QString, tip);
        auto *combo = Find<QComboBox>(QStringLiteral("comboFolderStructure"));
        auto *edit = Find<QLineEdit>(QStringLiteral("editDestinationPath"));
        // A path is typed first so each mode can be checked against it.
        TypeInto(edit, QStringLiteral("/tmp/out"));
        // For mode 0 the combo moves to 3 first, so that choosing 0 is a change and records a
        // state.
        if (mode == 0)
            Choose(combo, 3);
        states->Clear();
        const int before = states->Count();
        Choose(combo, mode);
        QCOMPARE(output.OutputFolderStruct, mode);
        QCOMPARE(states->Count(), before + 1);
        QCOMPARE(edit->isEnabled(), editEnabled);
        QCOMPARE(
            Find<QPushButton>(QStringLiteral("buttonSelectFolder"))->isEnabled(), selectEnabled);
        // Only mode 2 shows a tip, and exactly once.
        QCOMPARE(tipsShown, tip.isEmpty() ? QStringList() : QStringList { tip });
        if (mode == 3) {
            // Subfolder mode shows the subfolder name (default "Processed") in the edit; typing
            // into it changes OutputFolder while DestPath keeps the path typed earlier.
            QCOMPARE(edit->text(), QStringLiteral("Processed"));
            TypeInto(edit, QStringLiteral("done"));
            QCOMPARE(output.OutputFolder, QStringLiteral("done"));
            QCOMPARE(output.DestPath, QStringLiteral("/tmp/out"));
        } else {
            QCOMPARE(output.DestPath, QStringLiteral("/tmp/out"));
        }
    }

    // A stored coder must select its own row ahead of any row whose coder merely contains it,
    // ignoring case; a stored value that names no listed coder falls back to the keep-original
    // row.
    void storedFormatIsMatchedExactlyFirst_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("PS, not EPS") << "PS"
                                     << "PS";
        QTest::newRow("case ignored") << "ps"
                                      << "PS";
        QTest::newRow("JPG") << "JPG"
                             << "JPG";
        QTest::newRow("unknown") << "NOPE" << QString();
        QTest::newRow("document keyword") << "Original" << QString();
        QTest::newRow("other language") << "Originalformat beibehalten" << QString();
    }

    void storedFormatIsMatchedExactlyFirst()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        auto *formats = Find<QComboBox>(QStringLiteral("comboOutputFormat"));
        // Skips when the expected coder has no row in this build.
        if (!expected.isEmpty() && RowOf(formats, expected) < 0)
            QSKIP("the format is not writable here");
        // Written straight into the job, then RefreshPanel makes the panel read it back.
        output.OutputFormat = stored;
        panel->RefreshPanel();
        const int index = formats->currentIndex();
        if (expected.isEmpty()) {
            // Row 0 is chosen and the job's format is rewritten to the keep-original value, so no
            // unknown text stays in the job.
            QCOMPARE(index, 0);
            QCOMPARE(output.OutputFormat, SOutputOptions::KeepOriginalFormat());
        } else {
            QVERIFY(formats->currentText().startsWith(expected + QStringLiteral(" - ")));
            // The job is normalised to the row's coder, so stored "ps" becomes "PS".
            QCOMPARE(output.OutputFormat, expected);
        }
    }

    // Formats that can hold several pages enable the multi-page box; JPG and PNG cannot.
    void multipageFollowsTheFormat_data()
    {
        QTest::addColumn<QString>("coder");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("PDF") << "PDF" << true;
        QTest::newRow("TIF") << "TIF" << true;
        QTest::newRow("GIF") << "GIF" << true;
        QTest::newRow("WEBP") << "WEBP" << true;
        QTest::newRow("JPG") << "JPG" << false;
        QTest::newRow("PNG") << "PNG" << false;
    }

    void multipageFollowsTheFormat()
    {
        QFETCH(QString, coder);
        QFETCH(bool, enabled);
        auto *formats = Find<QComboBox>(QStringLiteral("comboOutputFormat"));
        auto *check = Find<QCheckBox>(QStringLiteral("checkMultipage"));
        const int row = RowOf(formats, coder);
        if (row < 0)
            QSKIP("the format is not writable here");
        // Starts from TIF with multi-page ticked, so the next choice shows whether the tick
        // survives.
        Choose(formats, RowOf(formats, QStringLiteral("TIF")));
        Click(check);
        QVERIFY(output.Multipage);
        Choose(formats, row);
        QCOMPARE(check->isEnabled(), enabled);
        // A single-page format clears multi-page in both the job and the box, not only disabling
        // it.
        QCOMPARE(output.Multipage, enabled);
        QCOMPARE(check->isChecked(), enabled);
        // The rename settings' output extension follows the chosen format, lower-cased.
        QCOMPARE(CUserProfile::instance()->RenameSettings.OutputExtension,
            CUserProfile::instance()->FormatExtension(coder).toLower());
    }

    void settingsButtonRunsTheRegisteredDialog()
    {
        auto *formats = Find<QComboBox>(QStringLiteral("comboOutputFormat"));
        auto *button = Find<QPushButton>(QStringLiteral("buttonFormatSettings"));
        // Nothing registered: nothing happens.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!panel->modified);
        int kind = -1;
        QString title;
        bool accept = false;
        // The runner records the page kind and title it was given, and returns accept as the
        // dialog's result.
        CMainPanel3::SetFormatSettingsRunner([&](QWidget *, int k, const QString &t) {
            kind = k;
            title = t;
            return accept;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        // With keep-original chosen the runner gets kind 1 and the keep-original text as title; a
        // rejected dialog leaves the panel unmodified.
        QCOMPARE(kind, 1);
        QCOMPARE(title, CUserProfile::KeepOriginalFormatText());
        QVERIFY(!panel->modified);
        Choose(formats, RowOf(formats, QStringLiteral("JPG")));
        panel->UnsignalPanelChanged();
        accept = true;
        QTest::mouseClick(button, Qt::LeftButton);
        // JPG gives kind 4 with the coder as title, and the accepted dialog marks the panel
        // modified.
        QCOMPARE(kind, 4);
        QCOMPARE(title, QStringLiteral("JPG"));
        QVERIFY(panel->modified);
    }

    // Each row gives combo text and the options page expected for its coder.
    void formatKinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("PNG8") << "PNG8 - 8-bit PNG" << 6;
        QTest::newRow("PTIF") << "PTIF - Pyramid TIFF" << 7;
        QTest::newRow("EPDF") << "EPDF - Encapsulated PDF" << 5;
        QTest::newRow("JPT") << "JPT - JPEG-2000" << 13;
        QTest::newRow("BMP") << "BMP - Windows bitmap" << 0;
    }

    void formatKinds()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        // section() keeps the text before the first " - ", so "PTIF - Pyramid TIFF" asks for
        // "PTIF" and must give page 7.
        QCOMPARE(int(CFormatsEnum::Catalogue().OptionsPage(text.section(" - ", 0, 0))), kind);
    }

    void afterProcessingFlags()
    {
        auto *open = Find<QCheckBox>(QStringLiteral("checkOpenFolder"));
        const bool wasOpen = output.OpenOutputFolder;
        Click(open);
        QCOMPARE(output.OpenOutputFolder, !wasOpen);
        // The setting is written as 1 or 0, the opposite of the flag's old value.
        QCOMPARE(ReadSettingInt(QStringLiteral("GUI/Step3.OpenOutputFolder"), 1), wasOpen ? 0 : 1);
        Click(Find<QCheckBox>(QStringLiteral("checkOriginalDate")));
        QCOMPARE(output.OriginalDate, false);
        auto *deleteSource = Find<QCheckBox>(QStringLiteral("checkDeleteSource"));
        states->Clear();
        const int before = states->Count();
        // Turning delete-source on shows its tip; turning it off shows none, and each click
        // records one state, so two clicks add two.
        Click(deleteSource);
        QCOMPARE(output.DeleteSource, true);
        QCOMPARE(tipsShown, QStringList { QStringLiteral("Step3.ShowTipDeleteSource") });
        Click(deleteSource);
        QCOMPARE(output.DeleteSource, false);
        QCOMPARE(tipsShown.size(), 1);
        QCOMPARE(states->Count(), before + 2);
    }

    // Without a registered runner the tip dialog itself shows, until it is turned off.
    void tipDialogShowsUntilTurnedOff()
    {
        // With no runner the panel falls back to its own tip dialog.
        CMainPanel3::SetTipRunner({});
        // QCOMPARE returns from the test on failure, so the guard puts back the recording runner
        // on every way out.
        const auto restore = qScopeGuard([this] {
            CMainPanel3::SetTipRunner(
                [this](QWidget *, const QString &key, const QString &) { tipsShown << key; });
        });
        auto *deleteSource = Find<QCheckBox>(QStringLiteral("checkDeleteSource"));
        // The first round turns the tip on and expects a CDialogTip, which the step rejects; the
        // second turns it off and expects no dialog.
        for (const int show : { 1, 0 }) {
            WriteSettingInt(QStringLiteral("GUI/Step3.ShowTipDeleteSource"), show);
            QStringList seen;
            user.dialogSteps << [&seen](QDialog *dialog) {
                seen << QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            };
            Click(deleteSource);
            QCOMPARE(output.DeleteSource, true);
            QCOMPARE(seen, show ? QStringList { QStringLiteral("CDialogTip") } : QStringList());
            // Drops an unused step so it cannot answer a later dialog.
            user.dialogSteps.clear();
            // Turns delete-source back off so the next round's click turns it on again.
            Click(deleteSource);
        }
    }

    void selectOutputFolderKeepsTheCallersHold()
    {
        QTemporaryDir chosen;
        // Selects the temporary directory in the file dialog and accepts it.
        auto answer = [&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            files->selectFile(chosen.path());
            QMetaObject::invokeMethod(files, "accept");
        };
        // The caller holds the history: no state, and the hold survives both ways out.
        states->quiet = true;
        states->Clear();
        int before = states->Count();
        user.dialogSteps << answer;
        // On accept the call returns true, sets DestPath and leaves the hold set with no state
        // added.
        QVERIFY(panel->SelectOutputFolder());
        QVERIFY(states->quiet);
        QCOMPARE(states->Count(), before);
        QCOMPARE(output.DestPath, chosen.path());
        user.dialogSteps << [](QDialog *dialog) { dialog->reject(); };
        // A rejected dialog returns false and the hold still stands.
        QVERIFY(!panel->SelectOutputFolder());
        QVERIFY(states->quiet);
        // No hold: one state for the choice.
        states->quiet = false;
        states->Clear();
        before = states->Count();
        user.dialogSteps << answer;
        // Through the button with no hold, the choice records one state and is stored as a
        // setting.
        QTest::mouseClick(Find<QPushButton>(QStringLiteral("buttonSelectFolder")), Qt::LeftButton);
        QVERIFY(!states->quiet);
        QCOMPARE(states->Count(), before + 1);
        QCOMPARE(
            ReadSettingString(QStringLiteral("GUI/Step3.OutputPath"), QString()), chosen.path());
    }

    void connectionTest_data()
    {
        QTest::addColumn<bool>("sftp");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("success");
        // The password the local test server accepts.
        const QString &right = CTestFtpServer::Password;
        // A folder name with a space, a hash, slashes, a non-ASCII letter and a question mark, to
        // test path handling.
        const QString odd = QStringLiteral("a #1/\u00c7a?/");
        QTest::newRow("ftp") << false << right << false << QString() << true;
        QTest::newRow("ftp wrong password") << false << QStringLiteral("wrong") << false
                                            << QString() << false;
        // Only FTP has a closed-port row.
        QTest::newRow("ftp closed port") << false << right << true << QString() << false;
        QTest::newRow("ftp odd folder") << false << right << false << odd << true;
        QTest::newRow("sftp") << true << right << false << QString() << true;
        QTest::newRow("sftp wrong password") << true << QStringLiteral("wrong") << false
                                             << QString() << false;
        QTest::newRow("sftp odd folder") << true << right << false << odd << true;
    }

    void connectionTest()
    {
        QFETCH(bool, sftp);
        QFETCH(QString, password);
        QFETCH(bool, closedPort);
        QFETCH(QString, folder);
        QFETCH(bool, success);
        // Shadows the scripted-user member for the rest of this test.
        QString user = CTestFtpServer::User;
        QString remote = QStringLiteral("/") + folder;
        quint16 port = 0;
        if (sftp) {
            // Start returns a problem text, empty on success; any problem skips the row rather
            // than failing it.
            const QString sshProblem = ssh.Start();
            if (!sshProblem.isEmpty())
                QSKIP(qPrintable(sshProblem));
            user = ssh.User();
            port = ssh.Port();
            // SFTP gets a folder prepared by the server, ending in a slash.
            remote = ssh.MakeWritableFolder(folder) + QLatin1Char('/');
        } else {
            const QString ftpProblem = ftp.Start();
            if (!ftpProblem.isEmpty())
                QSKIP(qPrintable(ftpProblem));
            port = ftp.Port();
            // FTP folders are made under the server's root.
            QVERIFY(folder.isEmpty() || QDir(ftp.Root()).mkpath(folder));
        }
        if (closedPort)
            port = FreeLoopbackPort();

        Choose(Find<QComboBox>(QStringLiteral("comboDestination")), 2);
        auto *useSftp = Find<QCheckBox>(QStringLiteral("checkUseSFTP"));
        // Clicked only when it differs, and before the port is typed, because toggling SFTP
        // rewrites the port.
        if (useSftp->isChecked() != sftp)
            Click(useSftp);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPHost")), QStringLiteral("127.0.0.1"));
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPPort")), QString::number(port));
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPUsername")), user);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPPassword")), password);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPFolder")), remote);
        auto *result = Find<QLabel>(QStringLiteral("labelResultTestConnection"));
        QTest::mouseClick(
            Find<QPushButton>(QStringLiteral("buttonTestFTPConnection")), Qt::LeftButton);
        // The label reads "..." right after the click, so the connection test runs without
        // blocking the GUI.
        QCOMPARE(result->text(), QStringLiteral("..."));
        // Polls for up to 30 seconds until the test reports.
        QTRY_VERIFY_WITH_TIMEOUT(result->text() != QStringLiteral("..."), 30000);
        if (success)
            QCOMPARE(result->text(), QStringLiteral("Success"));
        else
            QVERIFY(result->text() != QStringLiteral("Success") && !result->text().isEmpty());
    }

    void folderWithoutSlashIsMadeAFolderPath()
    {
        Choose(Find<QComboBox>(QStringLiteral("comboDestination")), 2);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPHost")), QStringLiteral("127.0.0.1"));
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPPort")),
                 QString::number(FreeLoopbackPort()));
        // An empty folder is what must be turned into a folder path.
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPFolder")), QString());
        QTest::mouseClick(
            Find<QPushButton>(QStringLiteral("buttonTestFTPConnection")), Qt::LeftButton);
        // The job's folder is made a folder path; the edit keeps what was typed.
        QCOMPARE(output.FTPFolder, QStringLiteral("/"));
        // Waits for the test to end before cleanup destroys the panel.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->IsTestRunning(), 30000);
    }

    void destroyingDuringATestLetsItGo()
    {
        // A server that never answers keeps the test running.
        CTestSilentServer silent;
        // Start returns a problem text, empty on success.
        const QString problem = silent.Start();
        if (!problem.isEmpty())
            QSKIP(qPrintable(problem));
        Choose(Find<QComboBox>(QStringLiteral("comboDestination")), 2);
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPHost")), QStringLiteral("127.0.0.1"));
        TypeInto(Find<QLineEdit>(QStringLiteral("editFTPPort")), QString::number(silent.Port()));
        QTest::mouseClick(
            Find<QPushButton>(QStringLiteral("buttonTestFTPConnection")), Qt::LeftButton);
        // Waits until the server has a caller, so the test is surely in progress.
        QTRY_VERIFY(silent.Callers() > 0);
        QVERIFY(panel->IsTestRunning());
        panel.reset(); // must not abort on a running QThread, nor wait for it
        QVERIFY(!panel);
        // The panel let its thread go while it was still running, so exactly one released thread
        // runs.
        QCOMPARE(RunningReleasedThreads(), 1);
        // Asked to stop, it ends long before the server would answer.
        QTRY_COMPARE(RunningReleasedThreads(), 0);
    }

    void refreshPutsTheJobBack()
    {
        // Destination 2 is e-mail, which is combo index 1.
        output.Destination = 2;
        output.SaveOnDiskMail = true;
        output.OutputFolderStruct = 2;
        output.DestPath = QStringLiteral("#MyPictures");
        output.OutputFormat = QStringLiteral("TIF");
        output.Multipage = true;
        output.DeleteSource = true;
        output.OriginalDate = false;
        panel->RefreshPanel();
        QCOMPARE(Find<QComboBox>(QStringLiteral("comboDestination"))->currentIndex(), 1);
        QVERIFY(Find<QCheckBox>(QStringLiteral("checkSaveOnDiskMail"))->isChecked());
        QCOMPARE(Find<QComboBox>(QStringLiteral("comboFolderStructure"))->currentIndex(), 2);
        // The stored path is not kept as is after the refresh; the test only checks that it
        // changed.
        QVERIFY(output.DestPath != QStringLiteral("#MyPictures"));
        QCOMPARE(output.OutputFormat, QStringLiteral("TIF"));
        QVERIFY(output.Multipage);
        QVERIFY(Find<QCheckBox>(QStringLiteral("checkMultipage"))->isChecked());
        QVERIFY(Find<QCheckBox>(QStringLiteral("checkDeleteSource"))->isChecked());
        QVERIFY(!Find<QCheckBox>(QStringLiteral("checkOriginalDate"))->isChecked());
        // Refreshing fills delete-source and folder mode 2 without showing the tips that choosing
        // them by hand shows.
        QVERIFY(tipsShown.isEmpty());
        // A silent refill (a new language) keeps the choice.
        panel->SetOutputFormats(true);
        QCOMPARE(output.OutputFormat, QStringLiteral("TIF"));
        QVERIFY(output.Multipage);
    }
};

// Builds the test's main from the test class, the application type and the engine setup function.
QUENDRASIL_TEST_MAIN_WITH(TestMainPanel3, QApplication, InitializeImageEngine)
#include "tst_mainpanel3.moc"
