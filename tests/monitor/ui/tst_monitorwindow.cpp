/*
 * Drives the Monitor window end to end under the offscreen platform. Each test writes a job store,
 * opens a CMonitorWindow and acts on it through clicks, keys and menu choices, then reads the
 * store file and the job list back. Dialogs never run their modal loops. CUser is installed as an
 * application event filter and answers message boxes, menus and file dialogs. The runners from
 * InstallDialogRunners fill the folder and FTP job dialogs from queued SAnswer values and record
 * the profile and id each dialog was opened with. init clears that shared state and the store
 * before every test, and cleanup destroys the window and fails if a planned answer was never used.
 */
#include "IndicatorContrast.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TraceCollector.h"
#include "WatchFolders.h"

#include "DialogFTPWatch.h"
#include "DialogFolderWatch.h"
#include "Folders.h"
#include "HelpTopics.h"
#include "Job.h"
#include "JobStore.h"
#include "ListThumb.h"
#include "MonitorThread.h"
#include "MonitorWindow.h"
#include "ScriptedUser.h"
#include "Settings.h"
#include "TestServers.h"
#include "WorkerThread.h"
#include "platform/LoginStart.h"
#include "platform/ProgramFolder.h"
#include "platform/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMutex>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <memory>

namespace {

// Answers message boxes and menus as CScriptedUser does, and file dialogs with the next
// planned path (none: cancel).
class CUser : public CScriptedUser
{
public:
    // Paths handed out in order, one per file dialog; once the list is empty every further file
    // dialog is cancelled, as is one given an empty path.
    QStringList filePaths;

protected:
    // Claims only file dialogs: for any other dialog it returns false and does nothing here.
    bool Answer(QDialog *dialog) override
    {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return false;
        // takeFirst consumes the path, so two file dialogs in a row get successive entries; with {
        // "a" } the first selects "a" and the second is rejected.
        const QString path = filePaths.isEmpty() ? QString() : filePaths.takeFirst();
        // Deferred to the next event-loop pass so the dialog is already showing when it is
        // accepted or rejected; with files as the context object the call is dropped if the dialog
        // is gone by then.
        QTimer::singleShot(0, files, [files, path]() {
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            // Called by name through the meta-object; the warning filter set in init turns a
            // missing slot into a test failure.
            QMetaObject::invokeMethod(files, "accept");
        });
        return true;
    }
};

// Builds a job whose two log entries and PicCount of 5 let a test tell whether an action kept or
// cleared the log; type 1 also gets an FTP host, port and user name.
CJob MakeJob(qint64 id, const QString &name, qint16 type = 0)
{
    CJob job;
    job.Id = id;
    job.Type = type;
    job.Name = name;
    job.Description = name + QStringLiteral(" description");
    job.Source = QStringLiteral("/nowhere/") + name; // never found: the threads stay idle
    // The profile path is derived from the id, so tests can check a job's profile by id alone.
    job.Script = JobProfilePath(id);
    job.Mask = QStringLiteral("*.*");
    job.Interval = 3600;
    job.PicCount = 5;
    job.Log.append({ QStringLiteral("/nowhere/%1/a.jpg").arg(name), QStringLiteral("00aa"), 0 });
    job.Log.append({ QStringLiteral("/nowhere/%1/b.jpg").arg(name), QStringLiteral("11bb"), 0 });
    if (type == 1) {
        job.Host = QStringLiteral("127.0.0.1");
        job.Port = 2121;
        job.Username = QStringLiteral("user");
    }
    return job;
}

// Reads a store back for checking; an unreadable file gives a single job named "<unreadable>" with
// id -1, so name comparisons fail visibly instead of passing on an empty list.
QList<CJob> Stored(const QString &path = DefaultJobStorePath())
{
    QList<CJob> jobs;
    if (!ReadJobStore(path, jobs))
        jobs.append(MakeJob(-1, QStringLiteral("<unreadable>")));
    return jobs;
}

QStringList Names(const QList<CJob> &jobs)
{
    QStringList names;
    for (const CJob &job : jobs)
        names << job.Name;
    return names;
}

// Writes a 32 by 24 image filled with one colour; QImage::save picks the format from the suffix,
// so ".jpg" and ".png" give different formats.
bool WritePhoto(const QString &path, Qt::GlobalColor colour)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// What the user types into a job dialog.
struct SAnswer
{
    // 1 accepts the dialog and 0 cancels it; the runner returns this value as the dialog result
    // and fills in the fields below only when it is 1.
    int result = 1;
    QString name = QStringLiteral("Holidays");
    QString description = QStringLiteral("Photos from the card");
    QString source = QStringLiteral("/nowhere/holidays");
    quint16 interval = 3600;
    bool reprocess = false;
    bool subfolders = true;
};

} // namespace

// Each private slot is one test; the helpers below share the window, the scripted user and the
// recorded dialog calls.
class TestMonitorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startWithoutStoreWritesAnEmptyOne();
    void unreadableStoreIsNeverOverwritten();
    void addJob_data();
    void addJob();
    void editJob_data();
    void editJob();
    void duplicateTakesANewIdAndAnEmptyLog();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void checkBoxSwitchesTheJobAndSaves();
    void rebuildingTheListIsNoUserTick();
    void exportWritesNoLogs();
    void import_data();
    void import();
    void hundredAndFirstJobIsRefused();
    void trayMenuAndStartAtLogin();
    void helpAndOpeningTheMainProgram();
    void overlayStaysInTheCornerWhileScrolling();

    void droppedPhotosAreProcessedByTheMainProgram();
    void stoppingMonitorCutsTransfersOff_data();
    void stoppingMonitorCutsTransfersOff();

private:
    // Creates a new window and waits until it is exposed, so clicks and grabs reach real geometry.
    void Open();
    CListThumb *List() const { return window->findChild<CListThumb *>(QStringLiteral("listJobs")); }
    // Selects the given rows as a user would: a plain click on the first row, then Ctrl-clicks
    // that add each further row.
    void Select(const QList<int> &rows);
    // Opens a menu bar menu by its object name and lets CUser choose the entry by its text.
    void ChooseFromMenuBar(const char *menuName, const QString &entry);
    void PlanFolderAnswer(const SAnswer &answer);
    void InstallDialogRunners();

    // Owns the window under test; reset in cleanup, and within a test to stand for Monitor closing
    // before the next one starts.
    std::unique_ptr<CMonitorWindow> window;
    // Installed on qApp, so it sees every dialog and menu the window opens; cleanup fails the test
    // if any of its planned answers is left.
    CUser user;
    // Queued answers, taken one per folder dialog; an empty queue makes the runner cancel.
    QList<SAnswer> folderAnswers;
    // Queued answers for FTP dialogs, taken in the same way.
    QList<SAnswer> ftpAnswers;
    QStringList scriptsSeen; // the profile each dialog was opened with
    // The job id each dialog was opened with: 0 for a new job, the copied job's id for a
    // duplicate.
    QList<qint64> idsSeen;
    // Counts job dialogs that reached a runner, so a refused Add or Duplicate can be told from a
    // cancelled one.
    int dialogsRun = 0;
};

void TestMonitorWindow::initTestCase()
{
    // Collects trace lines that tests count later by their text.
    TraceCollector::Install();
    // The main program that a job starts would start a Monitor of its own.
    WriteSettingInt(QString::fromLatin1(SettingsKey::MonitorLaunch), 0);
    // Set on the whole application so dialogs and menus opened anywhere pass through the scripted
    // user.
    qApp->installEventFilter(&user);
    // Offscreen has no tray: the window stays up on close, as without a tray at a desktop.
    QApplication::setQuitOnLastWindowClosed(false);
    // Installed once here; droppedPhotosAreProcessedByTheMainProgram removes the folder runner and
    // puts it back through a scope guard.
    InstallDialogRunners();
}

// The job dialogs answered from the planned answers, without their modal loops.
void TestMonitorWindow::InstallDialogRunners()
{
    // A generic lambda, so one body serves both dialog types through their shared fields; it
    // records the dialog before choosing an answer, so even a cancelled dialog shows up in
    // scriptsSeen and idsSeen.
    const auto apply = [this](auto &dialog, QList<SAnswer> &answers) {
        ++dialogsRun;
        scriptsSeen << dialog.Script;
        idsSeen << dialog.Id;
        // SAnswer { 0 } sets only result, to 0, so an unplanned dialog is cancelled and left
        // untouched.
        const SAnswer answer = answers.isEmpty() ? SAnswer { 0 } : answers.takeFirst();
        if (answer.result == 1) {
            dialog.Name = answer.name;
            dialog.Description = answer.description;
            dialog.Source = answer.source;
            dialog.Mask = QStringLiteral("*.*");
            dialog.Interval = answer.interval;
            dialog.Reprocess = answer.reprocess;
            dialog.Subfolders = answer.subfolders;
            dialog.SilentMode = true;
        }
        return answer.result;
    };
    CMonitorWindow::SetFolderWatchRunner(
        [this, apply](CDialogFolderWatch &dialog) { return apply(dialog, folderAnswers); });
    // The FTP runner also fills in the host, which SAnswer does not carry.
    CMonitorWindow::SetFTPWatchRunner([this, apply](CDialogFTPWatch &dialog) {
        // Peeks at the next answer before apply takes it, and sets the host only when that answer
        // accepts; addJob checks this host on the stored FTP job.
        if (!ftpAnswers.isEmpty() && ftpAnswers.first().result == 1)
            dialog.Host = QStringLiteral("ftp.example.org");
        return apply(dialog, ftpAnswers);
    });
}

void TestMonitorWindow::init()
{
    // Any warning from a signal, slot or invokeMethod name that does not resolve fails the running
    // test instead of passing silently.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No such slot|No matching signal")));
    // Each test starts without a store file, so Open writes a new one unless the test saves its
    // own first.
    QFile::remove(DefaultJobStorePath());
    // Job logs are written under this folder (see the end of
    // droppedPhotosAreProcessedByTheMainProgram), so none survive from an earlier test.
    QDir(GetDocumentsFolder() + QStringLiteral("/Quendrasil/Monitor")).removeRecursively();
    user.Clear();
    user.filePaths.clear();
    folderAnswers.clear();
    ftpAnswers.clear();
    scriptsSeen.clear();
    idsSeen.clear();
    dialogsRun = 0;
    // Trace counts start at zero for every test.
    TraceCollector::Clear();
}

void TestMonitorWindow::cleanup()
{
    // Each test starts from a new window; the main program path and help handler set by some tests
    // are put back to empty so they reach no later test.
    window.reset();
    CMonitorThread::SetMainProgram(QString());
    SetHelpTopicHandler({});
    // Every box answer, menu choice and dialog step that a test planned must have been taken by
    // now.
    QVERIFY2(user.Done(), "a planned answer was not used");
}

void TestMonitorWindow::Open()
{
    window = std::make_unique<CMonitorWindow>();
    window->ShowAtStart(); // no tray offscreen: the window shows itself
    // Without an exposed window, the clicks and grabs that follow would hit no real geometry.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMonitorWindow::Select(const QList<int> &rows)
{
    CListThumb *list = List();
    bool first = true;
    for (int row : rows) {
        // Clicks 20 pixels right of the item's centre; for rows { 0, 2 } rows 0 and 2 end up
        // selected and row 1 does not.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton,
            first ? Qt::NoModifier : Qt::ControlModifier, rect.center() + QPoint(20, 0));
        first = false;
    }
    // Checks that each click changed the selection as planned.
    QCOMPARE(list->selectedItems().size(), rows.size());
}

void TestMonitorWindow::ChooseFromMenuBar(const char *menuName, const QString &entry)
{
    auto *menu = window->findChild<QMenu *>(QLatin1String(menuName));
    QMenuBar *bar = window->menuBar();
    // CUser picks this entry once the menu pops up, then empties menuChoice.
    user.menuChoice = entry;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // Waits until the entry was taken and the menu has closed, so the chosen action has run before
    // the test reads the store.
    QTRY_VERIFY(user.menuChoice.isEmpty() && !menu->isVisible());
}

void TestMonitorWindow::PlanFolderAnswer(const SAnswer &answer)
{
    folderAnswers.append(answer);
}

// Opening with no store writes an empty one and sets the dark application look.
void TestMonitorWindow::startWithoutStoreWritesAnEmptyOne()
{
    Open();
    QCOMPARE(List()->count(), 0);
    QVERIFY(QFile::exists(DefaultJobStorePath()));
    QVERIFY(Stored().isEmpty());
    QCOMPARE(window->windowTitle(), QStringLiteral("Monitor"));
    QVERIFY(window->findChild<QStatusBar *>()->isHidden());
    // Always dark, with its own tool tip base, shadow and style sheet.
    const QPalette palette = qApp->palette();
    QCOMPARE(palette.color(QPalette::Window), QColor(60, 60, 60));
    QCOMPARE(palette.color(QPalette::ToolTipBase), QColor(Qt::white));
    QCOMPARE(palette.color(QPalette::Shadow), QColor(Qt::red));
    QCOMPARE(palette.color(QPalette::Highlight), QColor(38, 163, 226));
    QCOMPARE(qApp->styleSheet(),
        QStringLiteral("QToolTip { color: #FFFFFF; background-color: #26A3E2; border: 1px solid "
                       "white; }QLineEdit:!enabled { background-color: #3C3C3C; }QPushButton:!"
                       "enabled { background-color: #505050; color: #999999; }QMenu { "
                       "background-color: #313131; }QMenu::item:!enabled { color: #999999; }"
                       "QMenu::item:selected { color: #FFFFFF; background-color: #26A3E2; }"
                       "QMenu::item:selected:!enabled { color: #000000; }QMenu::separator { }"));
}

void TestMonitorWindow::unreadableStoreIsNeverOverwritten()
{
    // init removes only the store file, so the folder may not exist yet before the first write.
    QVERIFY(QDir().mkpath(QFileInfo(DefaultJobStorePath()).path()));
    // A store cut off mid-element, which cannot be parsed.
    QVERIFY(WriteFile(DefaultJobStorePath(), "<Monitor><Jobs>cut short"));
    Open();
    QCOMPARE(List()->count(), 0);
    window.reset(); // Exit's way out saves nothing over it either
    QFile file(DefaultJobStorePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The bytes are exactly those written, so neither opening nor closing the window replaced the
    // file.
    QCOMPARE(file.readAll(), QByteArray("<Monitor><Jobs>cut short"));
}

// Covers accepting and cancelling, through both entries of the Add button's menu.
void TestMonitorWindow::addJob_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::addColumn<int>("result");
    QTest::newRow("folder job accepted") << false << 1;
    QTest::newRow("folder job cancelled") << false << 0;
    QTest::newRow("FTP job accepted") << true << 1;
    QTest::newRow("FTP job cancelled") << true << 0;
}

void TestMonitorWindow::addJob()
{
    QFETCH(bool, ftp);
    QFETCH(int, result);
    // An existing job with id 10 shows that the new job is appended and receives an id above 10.
    QVERIFY(SaveJobStore({ MakeJob(10, QStringLiteral("Old")) }, true));
    Open();
    SAnswer answer;
    answer.result = result;
    (ftp ? ftpAnswers : folderAnswers).append(answer);
    // The Add button's pop-up menu.
    user.menuChoice = ftp ? QStringLiteral("FTP Watch") : QStringLiteral("Folder Watch");
    QTest::mouseClick(
        window->findChild<QPushButton *>(QStringLiteral("buttonAdd")), Qt::LeftButton);
    // The pop-up menu and the dialog run from the event loop, so the count is polled.
    QTRY_COMPARE(dialogsRun, 1);

    // The dialog was opened with a new profile of its own and no other job data.
    QCOMPARE(scriptsSeen.size(), 1);
    const QString profile = scriptsSeen.first();
    QVERIFY(!profile.isEmpty());
    // A new job's dialog gets id 0; only the profile path is filled in.
    QCOMPARE(idsSeen.first(), qint64(0));
    const QList<CJob> jobs = Stored();
    if (result == 0) {
        QCOMPARE(Names(jobs), QStringList({ QStringLiteral("Old") }));
        // A cancelled Add leaves no profile file behind and the store as it was.
        QVERIFY(!QFile::exists(profile));
        QCOMPARE(List()->count(), 1);
        return;
    }
    QCOMPARE(Names(jobs), QStringList({ QStringLiteral("Old"), answer.name }));
    const CJob &added = jobs.last();
    // The id checked here names the profile compared on the next line.
    QVERIFY(added.Id > 10);
    QCOMPARE(profile, JobProfilePath(added.Id));
    QVERIFY(QFile::exists(profile));
    QCOMPARE(added.Script, profile);
    QCOMPARE(added.Type, qint16(ftp ? 1 : 0));
    QCOMPARE(added.Host, ftp ? QStringLiteral("ftp.example.org") : QString());
    QCOMPARE(added.Description, answer.description);
    QVERIFY(added.Active);
    // A new job starts switched on with an empty log.
    QVERIFY(added.Log.isEmpty());
    QCOMPARE(List()->count(), 2);
    QListWidgetItem *item = List()->item(1);
    QCOMPARE(item->text(), answer.name);
    QCOMPARE(item->toolTip(), answer.description);
    QCOMPARE(item->checkState(), Qt::Checked);
    QVERIFY(!item->icon().isNull());
    // Folder and FTP jobs show different icons.
    QVERIFY(
        item->icon().pixmap(32).toImage() != List()->item(0)->icon().pixmap(32).toImage() || !ftp);
}

// The cancelled row sets reprocess to show that it is ignored when the dialog is not accepted.
void TestMonitorWindow::editJob_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("reprocess");
    QTest::addColumn<bool>("ftp");
    QTest::newRow("accepted") << 1 << false << false;
    QTest::newRow("accepted, reprocess") << 1 << true << false;
    QTest::newRow("cancelled") << 0 << true << false;
    QTest::newRow("FTP job accepted") << 1 << false << true;
}

void TestMonitorWindow::editJob()
{
    QFETCH(int, result);
    QFETCH(bool, reprocess);
    QFETCH(bool, ftp);
    CJob first = MakeJob(10, QStringLiteral("First"));
    // The first job is switched off so the test can check that editing the second leaves its state
    // alone.
    first.Active = false;
    // When ftp is set, the second job has type 1, so the FTP runner handles its dialog.
    QVERIFY(SaveJobStore({ first, MakeJob(11, QStringLiteral("Second"), ftp ? 1 : 0) }, true));
    Open();
    SAnswer answer;
    answer.result = result;
    answer.reprocess = reprocess;
    answer.name = QStringLiteral("Renamed");
    answer.description = QStringLiteral("New words");
    (ftp ? ftpAnswers : folderAnswers).append(answer);
    // A double click opens the job, as Edit does.
    CListThumb *list = List();
    const QPoint at = list->visualItemRect(list->item(1)).center() + QPoint(20, 0);
    // A single click first selects the row, then the double click on the same spot opens it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(dialogsRun, 1);
    // The dialog opened with the clicked job's id and its existing profile, with no new profile
    // made.
    QCOMPARE(idsSeen.first(), qint64(11));
    QCOMPARE(scriptsSeen.first(), JobProfilePath(11));

    const QList<CJob> jobs = Stored();
    QCOMPARE(jobs.size(), 2);
    QCOMPARE(jobs[0].Name, QStringLiteral("First"));
    QVERIFY(!jobs[0].Active);
    const CJob &edited = jobs[1];
    QCOMPARE(edited.Id, qint64(11));
    QCOMPARE(edited.Name, result == 1 ? answer.name : QStringLiteral("Second"));
    // The log is cleared only when the edit is accepted with reprocess: "accepted, reprocess"
    // gives 0, while "cancelled" with reprocess set keeps 2.
    QCOMPARE(edited.Log.size(), result == 1 && reprocess ? 0 : 2);
    // PicCount survives every edit, even one that clears the log.
    QCOMPARE(edited.PicCount, quint16(5));
    QCOMPARE(edited.Type, qint16(ftp ? 1 : 0));
    QCOMPARE(list->item(1)->text(), edited.Name);
    QCOMPARE(list->item(1)->toolTip(), edited.Description);
    QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
}

// The original job is switched off so the test can check that the copy keeps that state.
void TestMonitorWindow::duplicateTakesANewIdAndAnEmptyLog()
{
    CJob original = MakeJob(10, QStringLiteral("Original"));
    original.Active = false;
    QVERIFY(SaveJobStore({ original }, true));
    Open();
    SAnswer answer;
    answer.name = QStringLiteral("Copy");
    PlanFolderAnswer(answer);
    Select({ 0 });
    ChooseFromMenuBar("menuEdit", QStringLiteral("Duplicate"));
    QCOMPARE(dialogsRun, 1);
    QCOMPARE(idsSeen.first(), qint64(10)); // the dialog shows the copied job

    const QList<CJob> jobs = Stored();
    QCOMPARE(Names(jobs), QStringList({ QStringLiteral("Original"), QStringLiteral("Copy") }));
    // The original keeps its two log entries; only the copy starts empty.
    QCOMPARE(jobs[0].Log.size(), 2);
    QVERIFY(jobs[1].Id > 10);
    QVERIFY(jobs[1].Log.isEmpty());
    // The copy keeps the original's switched-off state.
    QVERIFY(!jobs[1].Active);
    QCOMPARE(jobs[1].PicCount, quint16(5));
    QCOMPARE(jobs[1].Script, JobProfilePath(10)); // no new profile
    QVERIFY(!QFile::exists(JobProfilePath(jobs[1].Id)));
    QCOMPARE(List()->count(), 2);
}

// The box answer is carried as an int and turned back into a QMessageBox::StandardButton in the
// test.
void TestMonitorWindow::removeAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringList({ QStringLiteral("B") });
    QTest::newRow("no") << int(QMessageBox::No)
                        << QStringList(
                               { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
}

void TestMonitorWindow::removeAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    // If the profile folder is missing the first write fails and mkpath creates the folder; the
    // next line then writes the profile.
    QVERIFY(
        WriteFile(JobProfilePath(1), "x") || QDir().mkpath(QFileInfo(JobProfilePath(1)).path()));
    QVERIFY(WriteFile(JobProfilePath(1), "profile"));
    QVERIFY(SaveJobStore({ MakeJob(1, QStringLiteral("A")), MakeJob(2, QStringLiteral("B")),
                             MakeJob(3, QStringLiteral("C")) },
        true));
    Open();
    // Selects A and C, leaving B between them unselected.
    Select({ 0, 2 });
    // The single planned answer for the confirmation box.
    user.boxAnswers = { QMessageBox::StandardButton(answer) };
    QTest::keyClick(List(), Qt::Key_Delete); // the list passes it on to the window
    QCOMPARE(
        user.boxesSeen, QStringList({ QStringLiteral("Remove selected job(s) from the list?") }));
    const QList<CJob> jobs = Stored();
    QCOMPARE(Names(jobs), left);
    // B's entry sits at index 0 after "yes" and index 1 after "no"; either way it keeps its two
    // log entries.
    QCOMPARE(jobs[left.size() == 1 ? 0 : 1].Log.size(), 2);
    QCOMPARE(List()->count(), left.size());
    QVERIFY(QFile::exists(JobProfilePath(1))); // profiles stay on disk
}

// Toggling a check box switches the job on or off, saves the store and traces each change once.
void TestMonitorWindow::checkBoxSwitchesTheJobAndSaves()
{
    QVERIFY(
        SaveJobStore({ MakeJob(1, QStringLiteral("A")), MakeJob(2, QStringLiteral("B")) }, true));
    Open();
    QVERIFY(ReadableStates()); // a switched-off job can be told from one that is on
    CListThumb *list = List();
    Select({ 1 });
    list->setFocus();
    // Space toggles the check state of the current item, which the click in Select set.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(1)->checkState(), Qt::Unchecked);
    QList<CJob> jobs = Stored();
    QVERIFY(jobs[0].Active);
    QVERIFY(!jobs[1].Active);
    // One trace per user toggle, naming the new state.
    QCOMPARE(TraceCollector::Count(QStringLiteral("MainWindow::onItemChanged. Unchecked")), 1);
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(Stored()[1].Active);
    QCOMPARE(TraceCollector::Count(QStringLiteral("MainWindow::onItemChanged. Checked")), 1);
}

// Refilling the list while loading settings sets each item's check state, yet none of those sets
// may count as a user tick.
void TestMonitorWindow::rebuildingTheListIsNoUserTick()
{
    QList<CJob> three;
    for (int id = 1; id <= 3; ++id)
        three.append(MakeJob(id, QStringLiteral("Job %1").arg(id)));
    QVERIFY(SaveJobStore(three, true));
    Open();
    QCOMPARE(List()->count(), 3);
    // A second fill (the import below) rebuilds every item again.
    const QString exported = QDir::tempPath() + QStringLiteral("/three.xml");
    // The same three jobs written to a separate file, loaded through the file dialog below.
    QVERIFY(SaveJobStore(three, false, exported));
    user.filePaths = { exported };
    ChooseFromMenuBar("menuFile", QStringLiteral("Load Settings"));
    QCOMPARE(List()->count(), 3);
    // Neither the item-changed handler nor a reload of the jobs ran while the items were rebuilt.
    QCOMPARE(TraceCollector::Count(QStringLiteral("MainWindow::onItemChanged")), 0);
    QCOMPARE(TraceCollector::Count(QStringLiteral("MainWindow::LoadJobs")), 0);
}

// Exporting writes the jobs without their logs, keeps FTP details and remembers the file path in
// the settings.
void TestMonitorWindow::exportWritesNoLogs()
{
    QVERIFY(SaveJobStore(
        { MakeJob(1, QStringLiteral("A")), MakeJob(2, QStringLiteral("B"), 1) }, true));
    Open();
    const QString path = QDir::tempPath() + QStringLiteral("/exported.xml");
    user.filePaths = { path };
    ChooseFromMenuBar("menuFile", QStringLiteral("Save Settings As"));
    // Reads the exported file rather than the store.
    const QList<CJob> exported = Stored(path);
    QCOMPARE(Names(exported), QStringList({ QStringLiteral("A"), QStringLiteral("B") }));
    QVERIFY(exported[0].Log.isEmpty() && exported[1].Log.isEmpty());
    QCOMPARE(exported[1].Host, QStringLiteral("127.0.0.1"));
    // The store keeps its logs after the export.
    QCOMPARE(Stored()[0].Log.size(), 2); // the store keeps its logs
    // The export path is remembered as the folder setting, as a good import also does.
    QCOMPARE(ReadSettingString(QStringLiteral("Monitor/SettingsFolderPath"), QString()), path);
}

// kind chooses how the import file is made; an empty kind plans no path, so the file dialog is
// cancelled.
void TestMonitorWindow::import_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    const QStringList before = { QStringLiteral("Mine") };
    QTest::newRow("job list") << QByteArray("good")
                              << QStringList({ QStringLiteral("X"), QStringLiteral("Y") })
                              << QString();
    QTest::newRow("not a job list")
        << QByteArray("garbage") << before
        << QStringLiteral(
               "The file could not be read as a job list. The job list stays as it was.");
    // 101 jobs, one over the limit, are refused as a whole.
    QTest::newRow("101 jobs") << QByteArray("many") << before
                              << QStringLiteral("The file holds more than 100 jobs, more than "
                                                "Monitor watches. The job list stays as it was.");
    QTest::newRow("cancelled") << QByteArray() << before << QString();
}

void TestMonitorWindow::import()
{
    QFETCH(QByteArray, kind);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    QVERIFY(SaveJobStore({ MakeJob(1, QStringLiteral("Mine")) }, true));
    const QString path = QDir::tempPath() + QStringLiteral("/import.xml");
    // Clears a file left by an earlier row, so rows that write nothing find no file.
    QFile::remove(path);
    if (kind == "good") {
        QVERIFY(SaveJobStore(
            { MakeJob(5, QStringLiteral("X")), MakeJob(6, QStringLiteral("Y")) }, false, path));
    } else if (kind == "garbage") {
        QVERIFY(WriteFile(path, "<html><body>not jobs</body></html>"));
    } else if (kind == "many") {
        QList<CJob> many;
        // Ids 100 to 200 give 101 jobs.
        for (int id = 100; id < 201; ++id)
            many.append(MakeJob(id, QStringLiteral("J%1").arg(id)));
        QVERIFY(SaveJobStore(many, false, path));
    }
    Open();
    // Only a row with a file plans a path; otherwise the dialog is cancelled.
    if (!kind.isEmpty())
        user.filePaths = { path };
    ChooseFromMenuBar("menuFile", QStringLiteral("Load Settings"));
    // Only the refused imports show a message box; a good import and a cancelled one show none.
    QCOMPARE(user.boxesSeen, message.isEmpty() ? QStringList() : QStringList({ message }));
    QCOMPARE(Names(Stored()), names);
    QCOMPARE(List()->count(), names.size());
    // The list shows the first job of whatever the store now holds.
    QCOMPARE(List()->item(0)->text(), names.first());
    if (kind == "good")
        QCOMPARE(ReadSettingString(QStringLiteral("Monitor/SettingsFolderPath"), QString()), path);
}

// At 100 jobs both Add and Duplicate are refused before any dialog opens; removing one job makes
// room for exactly one more.
void TestMonitorWindow::hundredAndFirstJobIsRefused()
{
    QList<CJob> hundred;
    for (int id = 1; id <= CMonitorWindow::MaximumJobs; ++id)
        hundred.append(MakeJob(id, QStringLiteral("J%1").arg(id)));
    QVERIFY(SaveJobStore(hundred, true));
    Open();
    // Pins MaximumJobs at 100, the number the refusal message names.
    QCOMPARE(List()->count(), 100);
    const QString refusal
        = QStringLiteral("Monitor watches at most 100 jobs. Remove a job before adding another.");
    // Planned but expected to stay unused, since the refusal comes before the dialog.
    PlanFolderAnswer(SAnswer());
    ChooseFromMenuBar("menuEdit", QStringLiteral("Add Folder Watch"));
    Select({ 0 });
    ChooseFromMenuBar("menuEdit", QStringLiteral("Duplicate"));
    // Add and Duplicate each showed the same refusal once.
    QCOMPARE(user.boxesSeen, QStringList({ refusal, refusal }));
    QCOMPARE(dialogsRun, 0);
    // Drops the unused answer so it cannot feed the dialog opened after the removal below.
    folderAnswers.clear();
    QCOMPARE(Stored().size(), 100);
    QVERIFY(!QFile::exists(JobProfilePath(101)));
    // One removed makes room again.
    user.boxAnswers = { QMessageBox::Yes };
    // Deletes row 0, still selected from the Duplicate attempt, after a "yes" to the confirmation
    // box.
    QTest::keyClick(List(), Qt::Key_Delete);
    PlanFolderAnswer(SAnswer());
    ChooseFromMenuBar("menuEdit", QStringLiteral("Add Folder Watch"));
    QCOMPARE(dialogsRun, 1);
    // 99 jobs left plus the one added makes 100 again.
    QCOMPARE(Stored().size(), 100);
}

// The tray menu lists its entries in a fixed order, and start at login is kept in step between the
// tray and the File menu.
void TestMonitorWindow::trayMenuAndStartAtLogin()
{
    Open();
    QStringList texts;
    // Separators are recorded as "-" so the list compares as plain strings.
    for (QAction *action : window->TrayMenu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(texts,
        QStringList({ QStringLiteral("Show Monitor"), QStringLiteral("Open Quendrasil"),
            QStringLiteral("Launch at Startup"), QStringLiteral("-"),
            QStringLiteral("Load Settings"), QStringLiteral("Save Settings As"),
            QStringLiteral("-"), QStringLiteral("Help Manual"), QStringLiteral("Exit") }));
    QCOMPARE(window->TrayIcon()->contextMenu(), window->TrayMenu());

    // Under the offscreen test setup the login entry is an autostart desktop file under
    // XDG_CONFIG_HOME.
    const QString entry = Platform::LoginStartEntryPath(CMonitorWindow::LoginStartEntry);
    QCOMPARE(entry,
        qEnvironmentVariable("XDG_CONFIG_HOME")
            + QStringLiteral("/autostart/quendrasil-monitor.desktop"));
    // Index 2 is "Launch at Startup" in the order checked above.
    QAction *trayStartup = window->TrayMenu()->actions().at(2);
    auto *menuStartup = window->findChild<QAction *>(QStringLiteral("actionL_aunch_at_Startup"));
    QVERIFY(!trayStartup->isChecked() && !menuStartup->isChecked());

    // Ticked in the tray: the entry starts this Monitor, and the menu follows.
    user.menuChoice = QStringLiteral("Launch at Startup");
    // Popped up directly, since offscreen there is no tray icon to click.
    window->TrayMenu()->popup(QPoint(10, 10));
    QTRY_VERIFY(user.menuChoice.isEmpty() && !window->TrayMenu()->isVisible());
    QVERIFY(trayStartup->isChecked() && menuStartup->isChecked());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The desktop entry starts the Monitor program by its quoted path.
    QVERIFY2(text.contains(
                 QStringLiteral("Exec=\"") + Platform::MonitorProgramPath() + QLatin1Char('"')),
        qPrintable(text));
    QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));

    // A new window reads the state back.
    window.reset();
    Open();
    QVERIFY(window->findChild<QAction *>(QStringLiteral("actionL_aunch_at_Startup"))->isChecked());

    // Unticked from the File menu: the entry goes, and the tray follows.
    ChooseFromMenuBar("menuFile", QStringLiteral("Launch at Startup"));
    QVERIFY(!QFile::exists(entry));
    QVERIFY(!window->TrayMenu()->actions().at(2)->isChecked());
}

void TestMonitorWindow::helpAndOpeningTheMainProgram()
{
    QStringList topics;
    // Collects each requested help topic instead of opening it.
    SetHelpTopicHandler([&topics](const QString &topic) { topics << topic; });
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QString program = dir.filePath(QStringLiteral("Quendrasil"));
    // The script writes its argument count to marker, so "0" means it was started with no
    // arguments.
    QVERIFY(
        WriteFile(program, QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marker).toUtf8()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CMonitorThread::SetMainProgram(program);
    Open();

    // F1 and the Help menu entry both ask for the same topic.
    QTest::keyClick(window.get(), Qt::Key_F1);
    ChooseFromMenuBar("menuHelp", QStringLiteral("Help Manual"));
    QCOMPARE(topics,
        QStringList({ QStringLiteral("monitor_monitor-main.html"),
            QStringLiteral("monitor_monitor-main.html") }));

    // The tray entry that starts the main program.
    user.menuChoice = QStringLiteral("Open Quendrasil");
    window->TrayMenu()->popup(QPoint(10, 10));
    QTRY_VERIFY(QFile::exists(marker));
    // Started without arguments.
    const auto written = [&marker]() {
        QFile started(marker);
        return started.open(QIODevice::ReadOnly) ? started.readAll().trimmed() : QByteArray();
    };
    // The shell redirection creates the file before echo writes into it, so the content is polled
    // and not read once.
    QTRY_COMPARE(written(), QByteArray("0"));
}

// The overlay painted in the lower right corner of the list stays at the same spot in the viewport
// while the list scrolls.
void TestMonitorWindow::overlayStaysInTheCornerWhileScrolling()
{
    Open();
    CListThumb *list = List();
    // A 40 by 40 square 6 pixels in from the lower right corner, moved left by the scroll bar's
    // width when the bar shows, so it is the same viewport area before and after the scroll bar
    // appears.
    const auto corner = [&list]() {
        const QImage shot = list->viewport()->grab().toImage();
        const int side = 40;
        const int inset
            = list->verticalScrollBar()->isVisible() ? list->verticalScrollBar()->width() : 0;
        return shot.copy(shot.width() - side - inset - 6, shot.height() - side - 6, side, side);
    };
    const QImage empty = corner();
    const QImage topLeft = list->viewport()->grab().toImage().copy(0, 0, 40, 40);
    // The corner differs from the empty top-left, so the overlay is drawn even with no jobs.
    QVERIFY(empty != topLeft); // drawn on an empty list

    QList<CJob> many;
    // 60 jobs are enough for the list to need a scroll bar, as polled below.
    for (int id = 1; id <= 60; ++id)
        many.append(MakeJob(id, QStringLiteral("J%1").arg(id)));
    // The window is destroyed before the store is written, so the next window reads all 60 jobs
    // when it opens.
    window.reset();
    QVERIFY(SaveJobStore(many, true));
    Open();
    list = List();
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    const QImage top = corner();
    QScrollBar *bar = list->verticalScrollBar();
    // Clicks near the bottom of the bar to scroll down by a page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
    QTRY_VERIFY(bar->value() > 0);
    // After scrolling, the corner grab equals the one taken at the top.
    QCOMPARE(corner(), top);
}

void TestMonitorWindow::droppedPhotosAreProcessedByTheMainProgram()
{
    // This test runs the real main program, which must have been built.
    QVERIFY(QFile::exists(CMonitorThread::MainProgram()));
    qputenv("QT_QPA_PLATFORM", "offscreen"); // inherited by the main program
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("watched"));
    QVERIFY(QDir().mkpath(in));
    // Dropped before the job's watch begins: a scan between the two photos would make two
    // runs of one, where one run is awaited and checked below.
    QVERIFY(WritePhoto(in + QStringLiteral("/first.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/second.png"), Qt::blue));
    Open();
    // The real dialog this time, typed into as a user does.
    CMonitorWindow::SetFolderWatchRunner({});
    // Puts the test runners back even when a check below returns early.
    const auto restore = qScopeGuard([this] { InstallDialogRunners(); });
    const QString name = QStringLiteral("Drop box");
    QString offeredProfile;
    // Runs once on the real dialog and types into its fields.
    user.dialogSteps << [&](QDialog *dialog) {
        const auto type = [dialog](const char *field, const QString &text) {
            auto *edit = dialog->findChild<QLineEdit *>(QString::fromLatin1(field));
            if (!edit) // an editable combo box
                edit = dialog->findChild<QComboBox *>(QString::fromLatin1(field))->lineEdit();
            edit->setFocus();
            // Selects and deletes the current text first, so the typed text replaces it.
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        };
        // The profile path the dialog offers for the new job, compared with the stored job below.
        offeredProfile = dialog->findChild<QLineEdit *>(QStringLiteral("editPathProfile"))->text();
        type("editName", name);
        type("editPathFolder", in);
        // An interval of 1, so the first scan comes soon after the dialog closes.
        type("comboScanInterval", QStringLiteral("1"));
        auto *subfolders = dialog->findChild<QCheckBox *>(QStringLiteral("checkSubfolders"));
        // Unticks subfolders if it starts ticked, clicking near the left edge where the box is
        // drawn.
        if (subfolders->isChecked())
            QTest::mouseClick(subfolders, Qt::LeftButton, {}, QPoint(6, subfolders->height() / 2));
        QTest::mouseClick(
            dialog->findChild<QPushButton *>(QStringLiteral("buttonOK")), Qt::LeftButton);
    };
    ChooseFromMenuBar("menuEdit", QStringLiteral("Add Folder Watch"));
    // The step was taken, so the real dialog did open.
    QVERIFY(user.dialogSteps.isEmpty());
    const CJob added = Stored().value(0);
    QCOMPARE(added.Name, name);
    QCOMPARE(added.Interval, quint16(1));
    QCOMPARE(added.Script, offeredProfile); // the profile made for the new job
    QVERIFY(QFile::exists(added.Script));

    // The run ends with the store saved: the count and the log are there.
    QTRY_VERIFY_WITH_TIMEOUT(Stored().value(0).PicCount == 2, 120000);
    const CJob recorded = Stored().value(0);
    QCOMPARE(recorded.Log.size(), 2);
    // Exactly one processing run, which the photos written before Open make sure of.
    QCOMPARE(TraceCollector::Count(QStringLiteral("MainWindow::EndProcessing")), 1);
    QCOMPARE(List()->item(0)->text(), name);

    // A new job's profile writes into the Pictures folder.
    QStringList outputs;
    // Walks the Pictures folder recursively and keeps only file names.
    QDirIterator it(GetPicturesFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        outputs << QFileInfo(it.next()).fileName();
    outputs.sort();
    QCOMPARE(outputs, QStringList({ QStringLiteral("first.jpg"), QStringLiteral("second.png") }));
    // The job's log file in Documents is named by the job id.
    QFile jobLog(GetDocumentsFolder() + QStringLiteral("/Quendrasil/Monitor/%1.log").arg(added.Id));
    QVERIFY(jobLog.open(QIODevice::ReadOnly));
    QVERIFY(jobLog.readAll().contains("first.jpg"));
}

// Each command is tried during a download and during a folder listing.
void TestMonitorWindow::stoppingMonitorCutsTransfersOff_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("download");
    QTest::newRow("Exit during a download") << QStringLiteral("Exit") << true;
    QTest::newRow("Exit during a listing") << QStringLiteral("Exit") << false;
    QTest::newRow("Load Settings during a download") << QStringLiteral("Load Settings") << true;
    QTest::newRow("Load Settings during a listing") << QStringLiteral("Load Settings") << false;
}

// File > Exit and File > Load Settings while a job downloads from a server that would take
// minutes, or lists a folder on one that never answers: the transfer is cut off, nothing is
// handed over or recorded (not even into the newly loaded list), and after Exit the next
// Monitor takes the photo.
void TestMonitorWindow::stoppingMonitorCutsTransfersOff()
{
    QFETCH(QString, command);
    QFETCH(bool, download);
    // A local FTP server that stalls a download or never answers a listing, depending on download.
    CTestStallingServer server;
    // Returns an empty string when the server started; otherwise the test is skipped with the
    // reason.
    const QString problem = server.Start(download, QStringLiteral("/photos/big.jpg"));
    if (!problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QString remote = server.Root() + QStringLiteral("/photos/big.jpg");
    QTemporaryDir dir;
    const QString seen = dir.filePath(QStringLiteral("seen"));
    const QString program = dir.filePath(QStringLiteral("Quendrasil"));
    // The downloads lie beside the script.
    QVERIFY(WriteFile(program,
        QStringLiteral(
            "#!/bin/sh\ncp \"$1\" '%1.qlr'\n"
            "find \"$(dirname \"$1\")\" -type f ! -name '*.qlr' -exec cat {} + > '%1.bytes'\n")
            .arg(seen)
            .toUtf8()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CMonitorThread::SetMainProgram(program);
    // A minimal profile with no filters for job 30.
    QVERIFY(WriteFile(JobProfilePath(30),
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Profile Version=\"3\">\n"
        "\t<Filters>\n\t</Filters>\n</Profile>\n"));
    // An FTP job against the local server, scanning every interval of 1.
    CJob job = MakeJob(30, QStringLiteral("Remote"), 1);
    job.Port = server.Port();
    job.Username = CTestFtpServer::User;
    job.Password = CTestFtpServer::Password;
    job.Source = QStringLiteral("/photos/");
    job.Interval = 1;
    QVERIFY(SaveJobStore({ job }, true));
    // The list loaded holds the same job, switched off: a thread from before the load must not
    // write into it.
    const QString loaded = dir.filePath(QStringLiteral("loaded.xml"));
    CJob off = job;
    off.Active = false;
    QVERIFY(SaveJobStore({ off }, true, loaded));

    Open();
    // For a download, true once a download folder named after the job exists and the server
    // reports that transfer begun into it; for a listing, once the server reports the listing
    // begun.
    const auto begun = [&] {
        const QStringList folders = DownloadFolders(QStringLiteral("Remote-30"));
        return download ? !folders.isEmpty() && server.Begun(folders.first())
                        : server.Begun(QString());
    };
    // The command is chosen only once the transfer is under way.
    QTRY_VERIFY(begun());
    if (command == QLatin1String("Load Settings"))
        user.filePaths = { loaded };
    ChooseFromMenuBar("menuFile", command);
    // The thread let go of ends by itself, cut off by the stop rather than by a time-out.
    QTRY_COMPARE(RunningReleasedThreads(), 0);
    // Exactly one transfer ended with curl's aborted-by-callback message, the one stop cut off.
    QCOMPARE(
        TraceCollector::Count(QString::fromUtf8(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK))), 1);
    // No transfer ended by a time-out.
    QCOMPARE(TraceCollector::Count(QStringLiteral("Timeout was reached")), 0);
    QTRY_VERIFY(server.CutOff());
    // The partial download folder is gone.
    QCOMPARE(DownloadFolders(QStringLiteral("Remote-30")), QStringList());
    // The main program never ran, so nothing was handed over.
    QVERIFY(!QFile::exists(seen + QStringLiteral(".qlr")));
    const CJob stored = Stored().value(0);
    QCOMPARE(stored.Log, job.Log);
    QCOMPARE(stored.PicCount, job.PicCount);
    // Exit leaves the stored job switched on; Load Settings replaced it with the switched-off
    // copy, and the cut-off thread wrote nothing into that copy.
    QCOMPARE(stored.Active, command == QLatin1String("Exit"));
    // Only Exit during a download goes on to the restart.
    if (command != QLatin1String("Exit") || !download)
        return;

    // The next Monitor takes the photo, which has become small enough to arrive meanwhile.
    window.reset();
    // A small photo now sits at the remote path, so the next Monitor can download it.
    QVERIFY(WritePhoto(remote, Qt::red));
    Open();
    // One more picture than the job started with, recorded within a minute.
    QTRY_VERIFY_WITH_TIMEOUT(Stored().value(0).PicCount == job.PicCount + 1, 60000);
    // The bytes handed to the main program equal the remote file.
    QCOMPARE(ReadFile(seen + QStringLiteral(".bytes")), ReadFile(remote));
    // The newest log entry names the remote path.
    QCOMPARE(Stored().value(0).Log.last().Path, QStringLiteral("/photos/big.jpg"));
}

// Builds the test's main around a QApplication, which the widgets under test need.
QUENDRASIL_TEST_MAIN(TestMonitorWindow, QApplication)
#include "tst_monitorwindow.moc"
