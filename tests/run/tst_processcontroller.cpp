/*
 * Drives the batch-processing dialog through whole runs of generated JPEG photos and checks what
 * it shows, writes, asks and opens. An event filter on the application answers every modal window
 * as it appears and records the text of each message box. A hook on photo reads can block the
 * e-mail's PNG attachment reads, so a case can act while the message is being written. The
 * local-path opener is replaced so opened paths are recorded, not launched. init gives each case
 * fresh folders and resets the shared image list, filters and profile; cleanup removes the hook,
 * releases any held read and waits for released threads, so no case leaks into the next.
 */
#include "ImageEngineSetup.h"
#include "TestMain.h"

#include "BatchCore.h"
#include "DialogGSWarning.h"
#include "DialogOverwrite.h"
#include "ListFilters.h"
#include "ListImages.h"
#include "ProcessController.h"
#include "UserProfile.h"
#include "WorkerThread.h"
#include "platform/DesktopOpen.h"
#include "platform/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>

namespace {

// Upper bound for every wait on a run, including cleanup's wait for released threads: 120000 ms is
// two minutes.
constexpr int RunTimeoutMs = 120000;

// Answers the modal windows of a run as a user would: the overwrite question with the
// given button, the abort question with the next of the given choices.
class CModalAnswerer : public QObject
{
public:
    // objectName of the overwrite dialog's button to click; init sets it back to this value before
    // each case.
    QString overwriteButton = QStringLiteral("buttonYesAll");
    // Consumed front first, one choice per message box shown; once it is empty, every further box
    // is answered No.
    QList<QMessageBox::StandardButton> abortChoices;
    // Text of each QMessageBox in the order shown; overwrite dialogs are not recorded here, so an
    // empty list means no abort or file question was asked.
    QStringList questionsSeen;

protected:
    // Installed on qApp, so it sees events for every object; it returns false in every case so the
    // Show still reaches the window.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // The click is put on a zero timer rather than made inside the Show event, so it runs from
        // the event loop once the window is up; using the window as the timer's context drops the
        // click if the window is destroyed first.
        if (auto *question = qobject_cast<CDialogOverwrite *>(watched)) {
            const QString name = overwriteButton;
            QTimer::singleShot(0, question,
                [question, name]() { question->findChild<QPushButton *>(name)->click(); });
        } else if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            questionsSeen.append(box->text());
            const QMessageBox::StandardButton choice
                = abortChoices.isEmpty() ? QMessageBox::No : abortChoices.takeFirst();
            QTimer::singleShot(0, box, [box, choice]() { box->button(choice)->click(); });
        }
        return false;
    }
};

// A large photo is noise, which no format makes small.
QString WritePhoto(const QString &path, bool large)
{
    // Small photos are 64x48 in a flat colour, the size the first case checks in its outputs;
    // large ones are 1000x750 and are filled with random pixels below.
    QImage photo(large ? QSize(1000, 750) : QSize(64, 48), QImage::Format_RGB32);
    photo.fill(QColor(30, 120, 200));
    if (large) {
        for (int y = 0; y < photo.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(photo.scanLine(y));
            // Format_RGB32 stores one 32-bit value per pixel, so each scanline holds exactly
            // width() quint32 values to fill with random bits.
            QRandomGenerator::global()->fillRange(line, photo.width());
        }
    }
    // Quality 95 keeps the noisy large photos big on disk; -1 uses the default. A failed save
    // yields an empty path.
    return photo.save(path, "JPEG", large ? 95 : -1) ? path : QString();
}

// Holds the reads of a run's output (its PNG files, as the e-mail attaches them) as a slow
// disk would, until released; after half a minute it lets go by itself, so that a message
// written on the window's thread cannot hang the test.
struct SAttachmentHold
{
    // Set while a read is blocked in the hook; tests poll it to know the message writer is
    // waiting.
    std::atomic<bool> holding { false };
    // Once set it stays set, so every later read passes straight through; both the test and the
    // hook's own deadline set it.
    std::atomic<bool> released { false };
    // Counts the PNG reads that reached the hook, held or not.
    std::atomic<int> reads { 0 };
};

std::shared_ptr<SAttachmentHold> HoldAttachments()
{
    auto hold = std::make_shared<SAttachmentHold>();
    // The hook may run on a worker thread; capturing the shared_ptr keeps the struct alive after
    // cleanup resets the test's pointer.
    SetPhotoReadHook([hold](const QString &path) {
        // Only outputs are held: init makes the output format PNG, while the JPEG sources are read
        // during processing and must pass.
        if (!path.endsWith(QLatin1String(".png")))
            return;
        ++hold->reads;
        hold->holding = true;
        // After 30000 ms the read goes on by itself, so a forgotten release cannot block forever.
        const QDeadlineTimer deadline(30000);
        while (!hold->released && !deadline.hasExpired())
            QThread::msleep(5);
        // Marks the hold released after any wait, so in a run of 12 attachments only the first
        // read waits and reads still reaches 12.
        hold->released = true;
        hold->holding = false;
    });
    return hold;
}

// In the work folder or a run's folder inside it.
bool ComposedFilesLeft()
{
    // True if any file named ComposedEmail-* exists anywhere under the work folder, checked
    // recursively.
    return QDirIterator(Platform::TempWorkFolder(), { QStringLiteral("ComposedEmail-*") },
        QDir::Files, QDirIterator::Subdirectories)
        .hasNext();
}

bool WriteOld(const QString &path)
{
    QFile file(path);
    // Writes the three bytes "old"; a later ReadAll equal to "old" proves the file was not
    // replaced.
    return file.open(QIODevice::WriteOnly) && file.write("old") == 3;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<typename T> T *Child(QWidget *dialog, const char *name)
{
    // Finds by objectName; returns null when no child of that name and type exists.
    return dialog->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestProcessController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void existingOutputsAreAskedOnceAndReplacedWithYesToAll();
    void cancelWhilePausedAsksAndAbortsOnlyOnYes();
    void hiddenRunIsTransparentAsksNothingAndClosesItself();
    void noPhotosLeavesADialogThatCloses();
    void ghostscriptNoticeIsShownOncePerFormat();
    void uploadProgressIsShown();
    void emailIsWrittenWhileTheWindowKeepsRunning();
    void abortWhileTheEmailIsWrittenEndsTheRunInterrupted();
    void closingDuringTheEmailLetsItGo();

private:
    // Writes count photos named stem plus index (".jpg") and adds each to the image list; with
    // existingOutputs it also leaves an "old" stem-index PNG in the output folder. Returns the
    // paths only if none was rejected, otherwise an empty list, so callers compare the size.
    QStringList AddPhotos(
        const QString &stem, int count, bool existingOutputs, bool large = false);
    // An e-mail run with the output in the work folder only, the e-mail's reads held.
    void PrepareEmailRun();
    QString Out(const QString &name) const { return outFolder + QLatin1Char('/') + name; }

    // Removed with the test object; every case's folders live inside it.
    QTemporaryDir root;
    QString sourceFolder;
    QString outFolder;
    CModalAnswerer answerer;
    // Set only by PrepareEmailRun; null in other cases.
    std::shared_ptr<SAttachmentHold> hold;
    // Paths handed to the replaced local-path opener, in order.
    QStringList opened;
};

void TestProcessController::initTestCase()
{
    QVERIFY(root.isValid());
    // Loaded once; init then overwrites the options each case depends on.
    CUserProfile::instance()->LoadSettings();
    // Records the path and reports success without opening anything.
    Platform::SetLocalPathOpener([this](const QString &path) {
        opened.append(path);
        return true;
    });
    qApp->installEventFilter(&answerer);
}

void TestProcessController::cleanupTestCase()
{
    qApp->removeEventFilter(&answerer);
    // An empty function takes the replacement out again.
    Platform::SetLocalPathOpener({});
}

void TestProcessController::init()
{
    // Static so every case gets new folders, e.g. case1/in and case1/out then case2/in, and
    // outputs of an earlier case never meet a later one.
    static int caseNumber = 0;
    ++caseNumber;
    sourceFolder = root.filePath(QStringLiteral("case%1/in").arg(caseNumber));
    outFolder = root.filePath(QStringLiteral("case%1/out").arg(caseNumber));
    QVERIFY(QDir().mkpath(sourceFolder));
    QVERIFY(QDir().mkpath(outFolder));
    answerer.overwriteButton = QStringLiteral("buttonYesAll");
    answerer.abortChoices.clear();
    answerer.questionsSeen.clear();
    opened.clear();

    CListImages::instance()->Clear();
    CListFilters::instance()->Clear();
    CUserProfile *profile = CUserProfile::instance();
    profile->ClearScriptState();
    profile->OutputOptions = SOutputOptions();
    profile->OutputOptions.DestPath = outFolder;
    profile->OutputOptions.OutputFormat = QStringLiteral("PNG");
    profile->UpdateOutputExtension();
    profile->RenameOptions = SRenameOptions();
    profile->RebuildRenameSettings();
    // The default for all cases; the pause case turns it off to run a single worker.
    profile->UseMulticore = true;
    profile->QdvLog = false;
}

void TestProcessController::cleanup()
{
    // Cleanup runs even when a check fails, so the hidden case's setting cannot carry into the
    // next case.
    CUserProfile::instance()->OutputOptions.HideProcessing = false;
    // Removing the hook first means no new read is held; the release below frees one already
    // waiting.
    SetPhotoReadHook({});
    if (hold)
        hold->released = true;
    hold.reset();
    // A released thread still writing a message must not meet the next case.
    QTRY_COMPARE_WITH_TIMEOUT(RunningReleasedThreads(), 0, RunTimeoutMs);
}

QStringList TestProcessController::AddPhotos(
    const QString &stem, int count, bool existingOutputs, bool large)
{
    QStringList photos;
    QStringList rejected;
    for (int index = 0; index < count; ++index) {
        const QString photo = WritePhoto(
            sourceFolder + QStringLiteral("/%1%2.jpg").arg(stem).arg(index), large);
        photos << photo;
        CListImages::instance()->AddImage(photo, rejected);
        if (existingOutputs)
            WriteOld(Out(QStringLiteral("%1%2.png").arg(stem).arg(index)));
    }
    return rejected.isEmpty() ? photos : QStringList();
}

void TestProcessController::existingOutputsAreAskedOnceAndReplacedWithYesToAll()
{
    // With existing outputs, y0.png to y2.png hold "old" before the run starts.
    QCOMPARE(AddPhotos(QStringLiteral("y"), 3, true).size(), 3);

    CProcessController dialog;
    QSignalSpy questions(dialog.Core(), &CBatchCore::OverwriteQuestion);
    QSignalSpy previews(&dialog, &CProcessController::Panel1StartPreview);
    dialog.show();
    QCOMPARE(Child<QPushButton>(&dialog, "buttonOKCancel")->text(), QStringLiteral("Cancel"));
    QVERIFY(QTest::qWaitFor([&dialog]() { return dialog.Core()->IsFinished(); }, RunTimeoutMs));

    // Three existing outputs give a single question, which Yes to All answers for all three.
    QCOMPARE(questions.count(), 1);
    for (int index = 0; index < 3; ++index) {
        const QImage written(Out(QStringLiteral("y%1.png").arg(index)));
        // 64x48 proves each "old" file was replaced by the processed photo.
        QCOMPARE(written.size(), QSize(64, 48));
    }
    const QProgressBar *progress = Child<QProgressBar>(&dialog, "progressBar");
    QCOMPARE(progress->maximum(), 6); // 2 operations per photo, no filter
    QCOMPARE(progress->value(), 6);
    // The count is photos done over photos, not progress-bar steps.
    QCOMPARE(Child<QLabel>(&dialog, "textProgressCount")->text(), QStringLiteral("3 / 3"));
    QVERIFY(dialog.windowTitle().endsWith(QStringLiteral("Processing (100%)")));
    const QString log = Child<QPlainTextEdit>(&dialog, "editProcessLog")->toPlainText();
    QVERIFY2(
        log.contains(QStringLiteral("Processing 3 images with 0 graphical filter(s) per image.")),
        qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Process completed without errors.")));
    QVERIFY(log.contains(QStringLiteral("Time elapsed: ")));
    QVERIFY(!log.contains(QStringLiteral("interrupted")));
    QCOMPARE(Child<QPushButton>(&dialog, "buttonOKCancel")->text(), QStringLiteral("OK"));
    QVERIFY(Child<QPushButton>(&dialog, "buttonPause")->isHidden());
    QVERIFY(!Child<QLabel>(&dialog, "linkShowLog")->isHidden());
    QCOMPARE(previews.count(), 1);

    // Done: OK is the default, so Return closes without asking.
    QVERIFY(dialog.isVisible());
    QVERIFY(Child<QPushButton>(&dialog, "buttonOKCancel")->isDefault());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    // The overwrite dialog is not a QMessageBox, so a clean run leaves this list empty.
    QVERIFY(answerer.questionsSeen.isEmpty());
}

void TestProcessController::cancelWhilePausedAsksAndAbortsOnlyOnYes()
{
    // One worker with three photos: paused at once, it cannot finish the run on its own.
    CUserProfile::instance()->UseMulticore = false;
    const QStringList photos = AddPhotos(QStringLiteral("a"), 3, false);
    QCOMPARE(photos.size(), 3);

    CProcessController dialog;
    dialog.show();
    QPushButton *pause = Child<QPushButton>(&dialog, "buttonPause");
    QPushButton *cancel = Child<QPushButton>(&dialog, "buttonOKCancel");
    // Paused straight after show, before the single worker can get through three photos.
    pause->click();
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    QVERIFY(dialog.Core()->IsPaused());

    // Answering No must leave the run going and the dialog open.
    answerer.abortChoices = { QMessageBox::No };
    cancel->click();
    QCOMPARE(answerer.questionsSeen,
        QStringList { QStringLiteral("Photo processing not completed. Abort the operation?") });
    QVERIFY(dialog.Core()->IsRunning());
    QVERIFY(dialog.isVisible());

    answerer.abortChoices = { QMessageBox::Yes };
    cancel->click();
    QVERIFY(dialog.Core()->IsAborted());
    QVERIFY(QTest::qWaitFor([&dialog]() { return dialog.Core()->IsFinished(); }, RunTimeoutMs));

    const QString log = Child<QPlainTextEdit>(&dialog, "editProcessLog")->toPlainText();
    QVERIFY2(log.contains(QStringLiteral("Process interrupted by the user.")), qPrintable(log));
    // Fewer than three outputs shows the abort stopped the run before every photo was written.
    QVERIFY(QDir(outFolder).entryList(QDir::Files).size() < 3);
    // The dialog waits for the user to read the summary.
    QVERIFY(dialog.isVisible());
    QCOMPARE(cancel->text(), QStringLiteral("OK"));
    cancel->click();
    QVERIFY(!dialog.isVisible());
    // Two questions in all: the No and the Yes; the final OK asks nothing.
    QCOMPARE(answerer.questionsSeen.size(), 2);
}

void TestProcessController::hiddenRunIsTransparentAsksNothingAndClosesItself()
{
    CUserProfile::instance()->OutputOptions.HideProcessing = true;
    QCOMPARE(AddPhotos(QStringLiteral("h"), 2, true).size(), 2);
    QMainWindow mainWindow;
    mainWindow.show();

    CProcessController dialog(&mainWindow);
    QSignalSpy questions(dialog.Core(), &CBatchCore::OverwriteQuestion);
    dialog.show();
    // Hiding makes the dialog and its parent window fully transparent rather than unshown.
    QCOMPARE(dialog.windowOpacity(), 0.0);
    QCOMPARE(mainWindow.windowOpacity(), 0.0);
    QVERIFY(QTest::qWaitFor([&dialog]() { return dialog.Core()->IsFinished(); }, RunTimeoutMs));

    // No overwrite question even though both outputs exist; the dialog closes itself with
    // Rejected.
    QCOMPARE(questions.count(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Nothing is replaced without a question.
    QCOMPARE(ReadAll(Out(QStringLiteral("h0.png"))), QByteArray("old"));
    QCOMPARE(ReadAll(Out(QStringLiteral("h1.png"))), QByteArray("old"));
    QVERIFY(answerer.questionsSeen.isEmpty());
}

void TestProcessController::noPhotosLeavesADialogThatCloses()
{
    CProcessController dialog;
    dialog.show();
    QVERIFY(!dialog.Core()->IsRunning());
    QCOMPARE(Child<QPushButton>(&dialog, "buttonOKCancel")->text(), QStringLiteral("OK"));
    // Keypad Enter closes an empty run just as Return closes a finished one.
    QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!dialog.isVisible());
    QVERIFY(answerer.questionsSeen.isEmpty());
}

void TestProcessController::ghostscriptNoticeIsShownOncePerFormat()
{
    // Every format's notice flag is set, so each format can show its notice once.
    CUserProfile::instance()->GhostscriptNotice.fill(true);
    QStringList shown;
    CProcessController dialog;
    // The notice is closed as soon as it shows; its text tells which format it was for.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &dialog, [&shown]() {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *notice = qobject_cast<CDialogGSWarning *>(widget);
            if (notice && notice->isVisible()) {
                // Captures the format word from the notice text, e.g. "PDF" from "read PDF
                // documents".
                static const QRegularExpression format(QStringLiteral("read (\\S+) documents"));
                for (QLabel *label : notice->findChildren<QLabel *>()) {
                    const QRegularExpressionMatch match = format.match(label->text());
                    if (match.hasMatch())
                        shown << match.captured(1);
                }
                notice->accept();
            }
        }
    });
    poll.start(10);
    dialog.DisplayGSMessage(QStringLiteral("pdf"));
    dialog.DisplayGSMessage(QStringLiteral("PDF"));
    dialog.DisplayGSMessage(QStringLiteral("eps"));
    dialog.DisplayGSMessage(QStringLiteral("jpg"));
    // "pdf" and "PDF" give one notice, shown as PDF, and "jpg" none: one notice per format
    // regardless of case.
    QCOMPARE(shown, (QStringList { QStringLiteral("PDF"), QStringLiteral("EPS") }));
}

void TestProcessController::uploadProgressIsShown()
{
    CProcessController dialog;
    // Emitted by hand with no photos, so only the dialog's upload display is exercised.
    emit dialog.Core()->UploadStarted(3);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Uploading (0%)"));
    QCOMPARE(Child<QLabel>(&dialog, "textProgressCount")->text(), QStringLiteral("0 / 3"));
    QCOMPARE(Child<QPushButton>(&dialog, "buttonOKCancel")->text(), QStringLiteral("Cancel"));
    emit dialog.Core()->UploadProgress(1, 3, 512.9);
    // 1 of 3 shows 33% and 2 of 3 below shows 67%, so the percentage is rounded, not truncated.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Uploading (33%)"));
    // 512.9 KB/s shows as 512: the rate is cut to a whole number.
    QCOMPARE(Child<QLabel>(&dialog, "textTime")->text(), QStringLiteral("512 KB/s"));
    QCOMPARE(Child<QProgressBar>(&dialog, "progressBar")->value(), 1);
    emit dialog.Core()->UploadProgress(2, 3, std::numeric_limits<double>::infinity());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Uploading (67%)"));
    QCOMPARE(Child<QLabel>(&dialog, "textTime")->text(),
             QString::number(std::numeric_limits<int>::max()) + QStringLiteral(" KB/s"));
}

void TestProcessController::PrepareEmailRun()
{
    SOutputOptions &output = CUserProfile::instance()->OutputOptions;
    // E-mail with SaveOnDiskMail off leaves the output only in the work folder, and the PNG
    // attachment reads are held.
    output.Destination = OutputDestination::Email;
    output.SaveOnDiskMail = false;
    hold = HoldAttachments();
}

// A run of large photos sent by e-mail: while its message is written (held at the first
// attachment), the window's event loop keeps running; then the message is opened and the
// window asks about the temporary files, as before.
void TestProcessController::emailIsWrittenWhileTheWindowKeepsRunning()
{
    QCOMPARE(AddPhotos(QStringLiteral("m"), 12, false, true).size(), 12);
    PrepareEmailRun();

    CProcessController dialog;
    int ticksWhileHeld = 0;
    QTimer ticker;
    // Counts ticks only while the writer is blocked; the fifth releases it, proving the window's
    // event loop ran about 100 ms during the hold.
    connect(&ticker, &QTimer::timeout, &dialog, [&]() {
        if (hold->holding && ++ticksWhileHeld == 5)
            hold->released = true;
    });
    ticker.start(20);
    dialog.show();
    QVERIFY(QTest::qWaitFor([&dialog]() { return dialog.Core()->IsFinished(); }, RunTimeoutMs));

    QVERIFY2(ticksWhileHeld >= 5, qPrintable(QString::number(ticksWhileHeld)));
    // Twelve reads: the first waited, the other eleven passed through once released was set.
    QCOMPARE(hold->reads.load(), 12);
    QCOMPARE(opened.size(), 1);
    const QString message = opened.first();
    QVERIFY(message.endsWith(QStringLiteral(".eml")));
    const QByteArray text = ReadAll(message);
    QCOMPARE(text.count("Content-Disposition: attachment;"), 12);
    QVERIFY(text.contains("name=\"m11.png\""));
    // More than 12,000,000 bytes, which the large noise outputs attached twelve times are expected
    // to reach.
    QVERIFY(text.size() > 12 * 1000000);
    // The question about the temporary files, answered No: the files and the message stay.
    QCOMPARE(answerer.questionsSeen.size(), 1);
    QVERIFY(answerer.questionsSeen.first().startsWith(QStringLiteral("Files attached successfuly.")));
    // The temporary-file question was answered No, so the case removes the written files and the
    // message itself.
    for (const QString &file : dialog.Core()->WrittenFiles())
        QVERIFY(QFile::remove(file));
    QVERIFY(QFile::remove(message));
    QVERIFY(!dialog.Core()->IsAborted());
    const QString log = Child<QPlainTextEdit>(&dialog, "editProcessLog")->toPlainText();
    QVERIFY2(!log.contains(QStringLiteral("interrupted")), qPrintable(log));
    QCOMPARE(Child<QPushButton>(&dialog, "buttonOKCancel")->text(), QStringLiteral("OK"));
}

// Abort while the message is written: it stops at its next attachment, nothing is opened or
// left behind, and the run ends as interrupted.
void TestProcessController::abortWhileTheEmailIsWrittenEndsTheRunInterrupted()
{
    QCOMPARE(AddPhotos(QStringLiteral("x"), 3, false).size(), 3);
    PrepareEmailRun();

    CProcessController dialog;
    dialog.show();
    // Waits until the writer is blocked on its first attachment, so the abort lands mid-message.
    QVERIFY(QTest::qWaitFor([this]() { return hold->holding.load(); }, RunTimeoutMs));
    QVERIFY(dialog.Core()->IsUploading());
    const QStringList written = dialog.Core()->WrittenFiles();
    QCOMPARE(written.size(), 3);

    answerer.abortChoices = { QMessageBox::Yes };
    QTest::mouseClick(Child<QPushButton>(&dialog, "buttonOKCancel"), Qt::LeftButton);
    QCOMPARE(answerer.questionsSeen,
        QStringList { QStringLiteral("Upload not completed. Abort the operation?") });
    // Released only after the abort is answered, so the writer's next step sees the abort.
    hold->released = true;
    QVERIFY(QTest::qWaitFor([&dialog]() { return dialog.Core()->IsFinished(); }, RunTimeoutMs));

    QVERIFY(dialog.Core()->IsAborted());
    // Only the held read happened: the writer stopped before its second attachment.
    QCOMPARE(hold->reads.load(), 1);
    QVERIFY(opened.isEmpty());
    // The abort removes the partial message and the three written outputs.
    QVERIFY(!ComposedFilesLeft());
    for (const QString &file : written)
        QVERIFY(!QFile::exists(file));
    const QString log = Child<QPlainTextEdit>(&dialog, "editProcessLog")->toPlainText();
    QVERIFY2(log.endsWith(QStringLiteral("Process interrupted by the user.")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("Could not open default mail client.")));
    QCOMPARE(answerer.questionsSeen.size(), 1);
    // The summary waits for the user; OK closes it without asking.
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(Child<QPushButton>(&dialog, "buttonOKCancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(answerer.questionsSeen.size(), 1);
}

// The window goes while the message is written: it does not wait, and the message, asked to
// stop, is never written nor opened.
void TestProcessController::closingDuringTheEmailLetsItGo()
{
    QCOMPARE(AddPhotos(QStringLiteral("c"), 2, false).size(), 2);
    PrepareEmailRun();

    auto dialog = std::make_unique<CProcessController>();
    dialog->show();
    QVERIFY(QTest::qWaitFor([this]() { return hold->holding.load(); }, RunTimeoutMs));
    const QStringList written = dialog->Core()->WrittenFiles();
    // Destroying the dialog while the writer is blocked must not wait: the thread is let go and
    // still counts as running below.
    dialog.reset();
    QCOMPARE(RunningReleasedThreads(), 1);
    hold->released = true;
    // Once released, the let-go thread must finish, stop at its next attachment, and leave nothing
    // behind or opened.
    QTRY_COMPARE_WITH_TIMEOUT(RunningReleasedThreads(), 0, RunTimeoutMs);
    QCOMPARE(hold->reads.load(), 1);
    QVERIFY(opened.isEmpty());
    QVERIFY(!ComposedFilesLeft());
    for (const QString &file : written)
        QVERIFY(!QFile::exists(file));
}

QUENDRASIL_TEST_MAIN_WITH(TestProcessController, QApplication, InitializeImageEngine)
#include "tst_processcontroller.moc"
