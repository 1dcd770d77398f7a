#include "ImageEngineSetup.h"
#include "MainWindowUser.h"
#include "TestServers.h"
#include "UnattendedRuns.h"
#include "../engine/ReadHold.h"
#include "../engine/TestPhotos.h"

#include "DialogRename.h"
#include "FilterSlots.h"
#include "ListFilters.h"
#include "ListThumb.h"
#include "MainPanel2.h"
#include "PhotoInfoReader.h"
#include "ProcessController.h"
#include "Settings.h"
#include "UserProfile.h"
#include "WorkerThread.h"
#include "platform/Processes.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A stall of the window's thread this long is a hang, whatever the load of the machine.
constexpr qint64 HangMs = 20000;
// Longer than any wait of these tests: a window that waits for a helper fails them.
constexpr int HelperSeconds = 120;
const QByteArray EndlessPostScript = "%!PS\n{} loop\n";

// A timer of the window's own; the longest the window's thread went without serving it.
class CStallWatch
{
public:
    explicit CStallWatch(QWidget *window)
        : timer(window)
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            longest = qMax(longest, since.restart());
            ++ticks;
        });
        since.start();
        timer.start(20);
    }
    qint64 Longest() const { return qMax(longest, since.elapsed()); }
    int ticks = 0;

private:
    QTimer timer;
    QElapsedTimer since;
    qint64 longest = 0;
};

// Set in the copy of this test that a test starts to run one test function in a process of
// its own.
const char *const ChildVariable = "QUENDRASIL_TEST_HELD_READS_CHILD";

// Ctrl + `key` in the window, which has the keyboard again.
void PressKeys(MainWindow &window, Qt::Key key)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, key, Qt::ControlModifier);
}

// Clicks the photo in Step 1's list, which makes it the current one.
void ClickPhoto(MainWindow &window, const QString &photo)
{
    QListWidget *list = window.Panel1()->PhotoList();
    QListWidgetItem *item
        = list->findItems(QFileInfo(photo).completeBaseName(), Qt::MatchExactly).value(0);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTRY_COMPARE(CUserProfile::instance()->CurrentPhotoPath, photo);
}

// Chooses the rename preset of Step 2's list by keys.
void ChoosePreset(MainWindow &window, int presetIndex)
{
    auto *preset = window.Panel2()->findChild<QComboBox *>(QStringLiteral("comboPreset"));
    preset->setFocus();
    while (preset->currentIndex() < presetIndex)
        QTest::keyClick(preset, Qt::Key_Down);
}

} // namespace

// The window's thread never reads a photo nor waits for a thread that does: with the reads of
// the current photo held (a slow disk, a PostScript file that never ends) the window goes on
// serving its user, and shows the photo's facts once they come.
class TestHeldReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void heldPhotoLeavesTheWindowFree_data();
    void heldPhotoLeavesTheWindowFree();
    void abortingAScriptRunOverEndlessPostScript_data();
    void abortingAScriptRunOverEndlessPostScript();
    void exitWithAListedPhotoReplacedByAPipe();
    void exitWhileAReadNeverReturns();
    void renameDateOfAPhotoReadWhileAnotherWasCurrent();

private:
    std::unique_ptr<MainWindow> MakeWindow();
    // Opens `filter`'s settings page through Step 2's picker, runs `onPage` on it and closes
    // it with Escape.
    void OpenFilterPage(
        MainWindow &window, const QString &filter, const std::function<void(QDialog *)> &onPage);
    // The window let go of its threads, none of which still reads.
    void ExpectThreadsEnd();

    QTemporaryDir root;
    CUser user;
    CReadHold hold;
    QList<int> exitCodes;
};

void TestHeldReads::initTestCase()
{
    QVERIFY(root.isValid());
    SettleStartSettings();
    CMainPanel2::SetRenameDialogRunner(&CDialogRename::Run);
    qApp->installEventFilter(&user);
    MainWindow::SetExitHandler([this](int code) { exitCodes << code; });
}

void TestHeldReads::cleanupTestCase()
{
    qApp->removeEventFilter(&user);
    MainWindow::SetExitHandler({});
    CMainPanel2::SetRenameDialogRunner({});
}

void TestHeldReads::init()
{
    user.Clear();
    user.filePaths.clear();
    hold.Clear();
    exitCodes.clear();
}

void TestHeldReads::cleanup()
{
    hold.Release();
    QVERIFY2(user.boxAnswers.isEmpty(), "a planned answer was not asked for");
}

std::unique_ptr<MainWindow> TestHeldReads::MakeWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void TestHeldReads::OpenFilterPage(
    MainWindow &window, const QString &filter, const std::function<void(QDialog *)> &onPage)
{
    user.dialogSteps << [filter](QDialog *picker) { PickFilter(picker, filter); };
    user.dialogSteps << [onPage](QDialog *settings) {
        onPage(settings);
        QTest::keyClick(settings, Qt::Key_Escape);
    };
    QTest::mouseClick(window.Panel2()->findChild<QPushButton *>(QStringLiteral("buttonAddFilter")),
        Qt::LeftButton);
    QTRY_VERIFY(user.dialogSteps.isEmpty());
}

void TestHeldReads::ExpectThreadsEnd()
{
    // As the program's end does: helpers are ended, the threads given a while.
    EndImageHelpers();
    QVERIFY(EndReleasedThreads(QDeadlineTimer(qint64(EventTimeoutMs))));
    AllowImageHelpers();
    QVERIFY2(!hold.Outwaited(), "something waited for a held read");
}

void TestHeldReads::heldPhotoLeavesTheWindowFree_data()
{
    QTest::addColumn<bool>("postScript");
    QTest::newRow("a photo on a slow disk") << false;
    QTest::newRow("PostScript that never ends") << true;
}

void TestHeldReads::heldPhotoLeavesTheWindowFree()
{
    QFETCH(bool, postScript);
    const QString folder = root.filePath(postScript ? QStringLiteral("ps") : QStringLiteral("slow"));
    QVERIFY(QDir().mkpath(folder));
    QString photo;
    if (postScript) {
        photo = folder + QStringLiteral("/endless.ps");
        QVERIFY(TestPhotos::WriteBytes(photo, EndlessPostScript));
    } else {
        photo = folder + QStringLiteral("/dated.jpg");
        TestPhotos::SExifFacts facts;
        facts.dateTimeOriginal = "2001:02:03 04:05:06";
        TestPhotos::WriteJpegWithExif(photo, facts, 640, 480);
        hold.Hold(photo);
    }
    const QString other = WritePhoto(folder + QStringLiteral("/other.jpg"));
    const QString out = folder + QStringLiteral("-out");
    {
        auto window = MakeWindow();
        CStallWatch watch(window.get());
        // The window's own timer keeps firing, nothing stalled it and it read no photo.
        const auto free = [&]() {
            const int before = watch.ticks;
            return QTest::qWaitFor([&]() { return watch.ticks > before + 2; }, EventTimeoutMs)
                && watch.Longest() < HangMs && hold.WindowThreadReads().isEmpty();
        };
        const auto why = [&]() {
            return QStringLiteral("longest stall %1 ms, reads on the window's thread: %2")
                .arg(watch.Longest())
                .arg(hold.WindowThreadReads().join(QStringLiteral(", ")));
        };

        // Step 1: pasted, then clicked.
        PastePhotos(*window, { QUrl::fromLocalFile(photo), QUrl::fromLocalFile(other) });
        QVERIFY2(free(), qPrintable(why()));
        ClickPhoto(*window, photo);
        QVERIFY2(free(), qPrintable(why()));

        // Step 2, named by the date taken: until the date is read, the name an unreadable
        // photo gets.
        PressKeys(*window, Qt::Key_2);
        QTRY_VERIFY(window->Panel2()->isVisible());
        auto *name = window->Panel2()->findChild<QLineEdit *>(QStringLiteral("editPreview"));
        ChoosePreset(*window, RenamePreset::DateTime);
        QVERIFY2(free(), qPrintable(why()));
        QVERIFY2(!name->text().contains(QStringLiteral("2001")), qPrintable(name->text()));

        // The rename dialog, typed into.
        QString typed;
        user.dialogSteps << [&](QDialog *dialog) {
            auto *keywords = dialog->findChild<QLineEdit *>(QStringLiteral("editKeywords"));
            keywords->selectAll();
            QTest::keyClicks(keywords, QStringLiteral("[DateTime] shot"));
            typed = dialog->findChild<QLineEdit *>(QStringLiteral("editPreview"))->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        };
        QTest::mouseClick(
            window->Panel2()->findChild<QWidget *>(QStringLiteral("buttonCustom")), Qt::LeftButton);
        QTRY_VERIFY(user.dialogSteps.isEmpty());
        QVERIFY2(typed.contains(QStringLiteral(" shot")), qPrintable(typed));
        QVERIFY(!typed.contains(QStringLiteral("2001")));
        QVERIFY2(free(), qPrintable(why()));

        // A filter's page opened and closed at once, its previews still reading.
        OpenFilterPage(*window, QStringLiteral("Resize"), [](QDialog *) {});
        QVERIFY2(free(), qPrintable(why()));

        if (!postScript) {
            // A page that does not fit itself to the photo closes at once; one that does waits
            // for the photo's answer and saves values fitted to it.
            user.dialogSteps <<
                [](QDialog *picker) { PickFilter(picker, QStringLiteral("Rotate")); };
            user.dialogSteps << [](QDialog *settings) {
                QTest::keyClick(settings, Qt::Key_Return);
                QVERIFY(!settings->isVisible());
            };
            auto *add
                = window->Panel2()->findChild<QPushButton *>(QStringLiteral("buttonAddFilter"));
            QTest::mouseClick(add, Qt::LeftButton);
            QTRY_VERIFY(user.dialogSteps.isEmpty());
            user.dialogSteps <<
                [](QDialog *picker) { PickFilter(picker, QStringLiteral("Resize")); };
            user.dialogSteps << [this](QDialog *settings) {
                QTest::keyClick(settings, Qt::Key_Return);
                QVERIFY(settings->isVisible());
                hold.Release();
            };
            QTest::mouseClick(add, Qt::LeftButton);
            QTRY_VERIFY(user.dialogSteps.isEmpty());
            const SFilterRecord resize = CListFilters::instance()->Filters().value(1);
            QCOMPARE(QSizeF(resize.numbers[ResizeSlot::Width], resize.numbers[ResizeSlot::Height]),
                QSizeF(448, 336));
            QTRY_VERIFY2(name->text().contains(QStringLiteral("Feb-03-2001")),
                qPrintable(name->text()));
            QString size;
            OpenFilterPage(*window, QStringLiteral("Resize"), [&](QDialog *settings) {
                auto *label = settings->findChild<QLabel *>(QStringLiteral("textOriginalSize"));
                QTRY_VERIFY(label->text().contains(QStringLiteral("640 x 480")));
                size = label->text();
            });
            QVERIFY2(size.contains(QStringLiteral("640 x 480")), qPrintable(size));

            // And the run names its output by the date taken.
            SOutputOptions &output = CUserProfile::instance()->OutputOptions;
            output.DestPath = out;
            output.OutputFormat = QStringLiteral("PNG");
            CUserProfile::instance()->UpdateOutputExtension();
            output.HideProcessing = true;
            user.boxAnswers = { QMessageBox::Yes, QMessageBox::Yes }; // create the folder, go
            PressKeys(*window, Qt::Key_P);
            QTRY_COMPARE(QDir(out).entryList({ QStringLiteral("Feb-03-2001*.png") }).size(), 1);
            QTRY_COMPARE(QDir(out).entryList(QDir::Files).size(), 2);
            output.HideProcessing = false;
        }
        QVERIFY2(free(), qPrintable(why()));
    }
    ExpectThreadsEnd();
}

void TestHeldReads::abortingAScriptRunOverEndlessPostScript_data()
{
    QTest::addColumn<int>("moment");
    QTest::newRow("as the window appears") << 0;
    QTest::newRow("as the first helpers start") << 1;
    QTest::newRow("while the helpers run") << 2;
}

// A script whose processing window is shown, over PostScript files that never end: Escape
// and Yes end the run at once, wherever it stands.
void TestHeldReads::abortingAScriptRunOverEndlessPostScript()
{
    QFETCH(int, moment);
    const QString folder = root.filePath(QStringLiteral("abort-%1").arg(moment));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/out")));
    for (const char *name : { "first.ps", "second.ps", "third.eps" })
        QVERIFY(TestPhotos::WriteBytes(
            folder + QLatin1Char('/') + QLatin1String(name), EndlessPostScript));
    const QString script = folder + QStringLiteral("/job.qlr");
    QVERIFY(TestPhotos::WriteBytes(script,
        QStringLiteral("<Script Version=\"3\">\r\n<Properties Class=\"Script\">"
                       "<Property Name=\"HideProcessing\">0</Property></Properties>\r\n"
                       "<Images><Search Path=\"%1/*.*\" Subfolders=\"0\"/></Images>\r\n"
                       "<Properties Class=\"Output\"><Property Name=\"Destination\">1</Property>"
                       "<Property Name=\"DestPath\">%1/out</Property></Properties>\r\n"
                       "<Properties Class=\"Format\"><Property Name=\"OutputFormat\">PNG"
                       "</Property></Properties>\r\n</Script>\r\n")
            .arg(folder)
            .toUtf8()));

    QString log;
    user.boxAnswers = { QMessageBox::Yes }; // abort the run
    user.dialogSteps << [&](QDialog *dialog) {
        auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("editProcessLog"));
        const qint64 self = QCoreApplication::applicationPid();
        if (moment >= 1)
            QTRY_VERIFY(RunningHelpers(self) >= 2);
        if (moment == 2)
            QTest::qWait(1000);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY2(text->toPlainText().contains(QStringLiteral("Process interrupted by the user.")),
            qPrintable(text->toPlainText()));
        log = text->toPlainText();
        auto *close = dialog->findChild<QPushButton *>(QStringLiteral("buttonOKCancel"));
        QTRY_VERIFY(close->isEnabled());
        QTest::mouseClick(close, Qt::LeftButton);
    };
    {
        auto window = std::make_unique<MainWindow>();
        window->StartLoadingFileWindows(script);
        CStallWatch watch(window.get());
        window->show();
        QTRY_COMPARE(exitCodes, QList<int> { 0 });
        QVERIFY(user.dialogSteps.isEmpty());
        QVERIFY2(watch.Longest() < HangMs, "the window's thread stalled");
    }
    QVERIFY(log.contains(QStringLiteral("Process interrupted by the user.")));
    QVERIFY2(!log.contains(QStringLiteral("took longer than")), qPrintable(log));
    QCOMPARE(hold.WindowThreadReads(), QStringList());
    ExpectThreadsEnd();
}

// A photo of the list became a named pipe before its thumbnail was read: the thumbnail reader
// never waits on it, and Ctrl+Q ends the window with its settings saved.
void TestHeldReads::exitWithAListedPhotoReplacedByAPipe()
{
    const QString folder = root.filePath(QStringLiteral("pipe"));
    QVERIFY(QDir().mkpath(folder));
    const QString photo = WritePhoto(folder + QStringLiteral("/piped.jpg"));
    const QString geometryKey = QStringLiteral("Settings/MainWindow.WindowGeometry");
    WriteSettingBytes(geometryKey, QByteArray());
    hold.Hold(photo);
    // Should the window wait on the pipe after all, a writer comes at last and the test fails
    // instead of hanging.
    std::atomic_bool testOver { false };
    std::atomic_bool writerNeeded { false };
    std::unique_ptr<QThread> writer(QThread::create([&]() {
        QElapsedTimer clock;
        clock.start();
        while (!testOver && clock.elapsed() < HoldLimitMs)
            QThread::msleep(100);
        // Without a reader waiting, the pipe does not open.
        const int end = ::open(QFile::encodeName(photo).constData(), O_WRONLY | O_NONBLOCK);
        if (end >= 0) {
            writerNeeded = !testOver;
            ::close(end);
        }
    }));
    {
        auto window = MakeWindow();
        PastePhotos(*window, { QUrl::fromLocalFile(photo) });
        QTRY_VERIFY(hold.Waiting() > 0); // the thumbnail reader is at the photo
        QVERIFY(QFile::remove(photo));
        QCOMPARE(::mkfifo(QFile::encodeName(photo).constData(), 0600), 0);
        writer->start();
        hold.Release();
        // The loader has tried the pipe for its thumbnail and its details.
        auto *list = qobject_cast<CListThumb *>(window->Panel1()->PhotoList());
        QVERIFY(list);
        const auto tried = [list]() {
            QMutexLocker locker(list->mutex);
            return !list->records->isEmpty() && list->records->first().done
                && list->records->first().detailsRead;
        };
        QTRY_VERIFY(tried());
        user.saveProjectButton = QStringLiteral("buttonNo");
        PressKeys(*window, Qt::Key_Q);
        QTRY_VERIFY(!window->isVisible());
    }
    ExpectThreadsEnd();
    testOver = true;
    writer->wait();
    QVERIFY2(!writerNeeded, "the program waited on the pipe until a writer came");
    QVERIFY(!ReadSettingBytes(geometryKey, QByteArray()).isEmpty());
}

// A listed photo whose read never returns, inside a stdio read (a file on a mount that stopped
// answering): Ctrl+Q saves the settings, and the program's end, which cannot wait for that
// read, still ends the process.
void TestHeldReads::exitWhileAReadNeverReturns()
{
    if (qEnvironmentVariableIsEmpty(ChildVariable)) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        EndWithThisTest(child);
        child.start(QCoreApplication::applicationFilePath(),
            { QString::fromLatin1(QTest::currentTestFunction()) });
        QVERIFY(child.waitForStarted());
        const bool ended = child.waitForFinished(2 * EventTimeoutMs);
        const QByteArray output = child.readAll();
        QVERIFY2(ended, "the program did not end");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
            output.constData());
        return;
    }

    const QString folder = root.filePath(QStringLiteral("dead-mount"));
    QVERIFY(QDir().mkpath(folder));
    const QString photo = WritePhoto(folder + QStringLiteral("/stuck.jpg"));
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    // Its writer stays open and silent: a read of it never returns.
    FILE *never = ::fdopen(ends[0], "r");
    QVERIFY(never);
    std::atomic_bool reading { false };
    SetPhotoReadHook([&](const QString &path) {
        if (path != photo || QThread::currentThread() == qApp->thread())
            return;
        reading = true;
        char byte = 0;
        std::fread(&byte, 1, 1, never);
    });
    const QString geometryKey = QStringLiteral("Settings/MainWindow.WindowGeometry");
    WriteSettingBytes(geometryKey, QByteArray());
    auto *window = MakeWindow().release();
    PastePhotos(*window, { QUrl::fromLocalFile(photo) });
    QTRY_VERIFY(reading);
    user.saveProjectButton = QStringLiteral("buttonNo");
    PressKeys(*window, Qt::Key_Q);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(!ReadSettingBytes(geometryKey, QByteArray()).isEmpty());

    // As the program's main ends.
    EndImageHelpers();
    delete window;
    if (!EndReleasedThreads(QDeadlineTimer(ReleasedThreadsGraceMs)))
        Platform::ExitProcessNow(0);
    QFAIL("a read that never returns ended");
}

// Photo A's date is read while photo B became current in Step 1: back on A, Step 2 names it by
// its date, whether the answer came before or after.
void TestHeldReads::renameDateOfAPhotoReadWhileAnotherWasCurrent()
{
    const QString folder = root.filePath(QStringLiteral("back-and-forth"));
    QVERIFY(QDir().mkpath(folder));
    const QString dated = folder + QStringLiteral("/dated.jpg");
    TestPhotos::SExifFacts facts;
    facts.dateTimeOriginal = "2001:02:03 04:05:06";
    TestPhotos::WriteJpegWithExif(dated, facts, 64, 48);
    const QString other = WritePhoto(folder + QStringLiteral("/other.jpg"));
    hold.Hold(dated);
    auto window = MakeWindow();
    PastePhotos(*window, { QUrl::fromLocalFile(dated), QUrl::fromLocalFile(other) });
    ClickPhoto(*window, dated);
    PressKeys(*window, Qt::Key_2);
    QTRY_VERIFY(window->Panel2()->isVisible());
    ChoosePreset(*window, RenamePreset::DateTime);
    auto *reader = window->Panel2()->findChild<CPhotoInfoReader *>(
        QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(reader);
    QSignalSpy answered(reader, &CPhotoInfoReader::Answered);

    PressKeys(*window, Qt::Key_1);
    QTRY_VERIFY(window->Panel1()->isVisible());
    ClickPhoto(*window, other);
    hold.Release();
    QTRY_COMPARE(answered.count(), 1);

    ClickPhoto(*window, dated);
    PressKeys(*window, Qt::Key_2);
    auto *name = window->Panel2()->findChild<QLineEdit *>(QStringLiteral("editPreview"));
    QTRY_VERIFY2(name->text().contains(QStringLiteral("Feb-03-2001")), qPrintable(name->text()));
}

QUENDRASIL_TEST_MAIN_WITH(TestHeldReads, QApplication, [](char *argv0) {
    WriteSettingInt(QString::fromLatin1(SettingsKey::HelperTimeLimit), HelperSeconds);
    InitializeImageEngine(argv0);
})
#include "tst_heldreads.moc"
