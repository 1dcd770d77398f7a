/*
 * Drives the filter settings dialog through Qt Test as a user would. The tests check how the
 * dialog opens on a filter record, keeps an undo history of page states, shows zoom controls and
 * the preview, answers the help key, and reads the sample photo's size and resolution off the
 * window's thread. initTestCase writes one 120 by 80 JPEG into a temporary directory and collects
 * requested help topics into a list. init resets the preview setting, the scripted user and that
 * list before every test, and cleanup fails any test whose planned dialog answer went unused. Most
 * tests go through Open, which returns a dialog only once it is shown and its sample has been
 * read. The late-read tests instead hold the photo with CReadHold to keep that read pending.
 */
#include "ImageEngineSetup.h"
#include "ScriptedUser.h"
#include "TestMain.h"

#include "../engine/ReadHold.h"
#include "../engine/TestPhotos.h"

#include "ControlImage.h"
#include "FilterIds.h"
#include "FilterPage.h"
#include "FilterSettings.h"
#include "FilterSlots.h"
#include "FiltersEnum.h"
#include "HelpTopics.h"
#include "Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QSpinBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <Magick++.h>

namespace {

// Settings key behind the preview checkbox; init writes 1 before every test so a test that
// switches the preview off cannot carry that into the next.
const QString ShowPreviewKey = QStringLiteral("GUI/FilterSettings.ShowPreview");

// Builds an active Rotate record whose numberCount covers the angle slot, so the dialog treats the
// angle as stored rather than falling back to defaults (the fresh row sets numberCount to 0 to get
// the opposite).
SFilterRecord Rotate(double angle)
{
    SFilterRecord record;
    record.id = FilterId::Rotate;
    record.name = QStringLiteral("Rotate");
    record.numberCount = RotateSlot::NumberCount;
    record.numbers[RotateSlot::Angle] = angle;
    record.active = true;
    return record;
}

// Reads the angle the page currently shows by saving the page into a scratch record, rather than
// reading dialog.record, which the dialog writes only when it is accepted.
double ShownAngle(CFilterSettings &dialog)
{
    SFilterRecord saved;
    dialog.Page()->Save(saved);
    return saved.numbers[RotateSlot::Angle];
}

// Looks up a child widget by object name; T defaults to QWidget, and findChild yields null when no
// child of that type has the name.
template<typename T = QWidget> T *Child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// Shared state: the temporary directory and photo path live for the whole run, while the scripted
// user and the collected help topics are reset in init.
class TestFilterSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnDefaultsOrTheRecord_data();
    void opensOnDefaultsOrTheRecord();
    void historyKeepsTheLastFiftyStates();
    void undoRedoAndResetDriveThePage();
    void zoomButtonsHideForInteractiveFilters_data();
    void zoomButtonsHideForInteractiveFilters();
    void previewSwitchIsRemembered();
    void helpKeyOpensTheFiltersPage();
    void sampleResolutionPerCentimetreReadsPerInch();
    void sampleReadLateFitsAnUntouchedPageOnly_data();
    void sampleReadLateFitsAnUntouchedPageOnly();
    void escapeDropsAnOkWaitingForThePhoto();
    void untouchedPageKeepsItsSidesWithoutAPhoto();

private:
    // Returns null if Prepare fails, if the window is never exposed, or if the sample read does
    // not finish within EventTimeoutMs; callers QVERIFY the pointer.
    std::unique_ptr<CFilterSettings> Open(const SFilterRecord &record, const QString &sample);

    QTemporaryDir root;
    QString photo;
    // Application-wide event filter that answers each appearing dialog with the next entry of
    // dialogSteps and records it in dialogsSeen.
    CScriptedUser user;
    // Every help topic the handler from initTestCase was asked to open, in order.
    QStringList topics;
};

void TestFilterSettings::initTestCase()
{
    QVERIFY(root.isValid());
    // Filtering at application level lets the scripted user reach the modal dialog opened by exec,
    // while the test's own code is blocked inside that call.
    qApp->installEventFilter(&user);
    CFiltersEnum::instance()->GenerateList();
    photo = root.filePath(QStringLiteral("sample.jpg"));
    // The late-read test expects this photo's size to appear as " 120 x 80".
    TestPhotos::MakePhoto(120, 80).write("JPEG:" + photo.toStdString());
    SetHelpTopicHandler([this](const QString &topic) { topics << topic; });
}

void TestFilterSettings::init()
{
    // Any Qt warning about an unmatched signal or slot fails the test, so a connection that breaks
    // silently inside the dialog is caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal|No such slot")));
    WriteSettingInt(ShowPreviewKey, 1);
    user.Clear();
    topics.clear();
}

void TestFilterSettings::cleanup()
{
    // A dialogSteps entry left over means the dialog it was planned for never appeared.
    QVERIFY2(user.Done(), "a planned answer was not asked for");
}

std::unique_ptr<CFilterSettings> TestFilterSettings::Open(
    const SFilterRecord &record, const QString &sample)
{
    auto dialog = std::make_unique<CFilterSettings>();
    dialog->record = record;
    dialog->samplePhoto.pathName = sample;
    if (!dialog->Prepare())
        return nullptr;
    dialog->show();
    // Waiting for SampleRead means each test starts from a page that already knows the sample's
    // size.
    if (!QTest::qWaitForWindowExposed(dialog.get())
        || !QTest::qWaitFor([&]() { return dialog->SampleRead(); }, EventTimeoutMs))
        return nullptr;
    return dialog;
}

void TestFilterSettings::opensOnDefaultsOrTheRecord_data()
{
    QTest::addColumn<SFilterRecord>("record");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("angle"); // in the record after exec
    SFilterRecord fresh = Rotate(45); // the picker's: no parameters in use
    // numberCount 0 means the record holds no parameters, so the 45 is ignored: the page shows the
    // default angle 0, and OK writes that 0 back.
    fresh.numberCount = 0;
    QTest::newRow("a fresh record gets the defaults, OK writes them") << fresh << true << 1 << 0.0;
    QTest::newRow("a stored record is shown and kept on OK") << Rotate(45) << true << 1 << 45.0;
    QTest::newRow("Cancel leaves the record") << Rotate(45) << false << 0 << 45.0;
    SFilterRecord unknown = Rotate(45);
    // An id with no page makes exec return 0 without showing anything, so no step is queued,
    // dialogsSeen stays empty and the angle stays 45.
    unknown.id = 9999;
    QTest::newRow("no page: 0 at once, nothing shown") << unknown << true << 0 << 45.0;
}

// exec's whole road: the page, OK writing it back, Cancel and unknown ids leaving the record.
void TestFilterSettings::opensOnDefaultsOrTheRecord()
{
    QFETCH(SFilterRecord, record);
    QFETCH(bool, ok);
    QFETCH(int, result);
    QFETCH(double, angle);
    CFilterSettings dialog;
    dialog.record = record;
    dialog.samplePhoto.pathName = photo;
    if (record.id != 9999) {
        // Runs when the modal dialog appears: clicking OK accepts (exec returns 1), while Escape
        // rejects (exec returns 0).
        user.dialogSteps << [ok](QDialog *shown) {
            auto *box = shown->findChild<QDialogButtonBox *>();
            if (ok)
                QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
            else
                QTest::keyClick(shown, Qt::Key_Escape);
        };
    }
    QCOMPARE(dialog.exec(), result);
    // OK writes the page back into record; Cancel and the unknown id both leave the 45.
    QCOMPARE(dialog.record.numbers[RotateSlot::Angle], angle);
    QCOMPARE(user.dialogsSeen.size(), record.id == 9999 ? 0 : 1);
    if (record.id != 9999)
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Rotate"));
}

// Sixty saved states leave the last fifty; after ten undos a new change drops the ten.
void TestFilterSettings::historyKeepsTheLastFiftyStates()
{
    auto dialog = Open(Rotate(0), photo);
    QVERIFY(dialog);
    // Opening records one state before anything changes.
    QTRY_COMPARE(dialog->History().Count(), 1); // the page's first save
    // Angles 1 to 59 add 59 states to the first, 60 in all; only the last 50 stay, covering angles
    // 10 through 59.
    for (int angle = 1; angle < 60; ++angle)
        emit dialog->Page()->SaveState(Rotate(angle));
    QTRY_COMPARE(dialog->History().Count(), 50);
    auto *undo = Child<QCommandLinkButton>(dialog.get(), "buttonUndo");
    auto *redo = Child<QCommandLinkButton>(dialog.get(), "buttonRedo");
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    for (int step = 0; step < 10; ++step)
        QTest::mouseClick(undo, Qt::LeftButton);
    // Ten undos from position 50 (angle 59) land on angle 49.
    QCOMPARE(ShownAngle(*dialog), 49.0);
    QVERIFY(redo->isEnabled());
    // Undo reloads the page, which may emit saves; waiting lets any such save arrive, and the
    // unchanged count shows none was recorded.
    QTest::qWait(50); // the reloads' own saves are not states
    QCOMPARE(dialog->History().Count(), 50);

    emit dialog->Page()->SaveState(Rotate(100));
    // The new state replaces the ten undone ones: the 40 states up to angle 49, plus angle 100,
    // make 41.
    QTRY_COMPARE(dialog->History().Count(), 41);
    QVERIFY(!redo->isEnabled());
    QTest::mouseClick(undo, Qt::LeftButton);
    // Undo from 100 returns to 49, so the undone states 50 to 59 are gone and cannot be redone.
    QCOMPARE(ShownAngle(*dialog), 49.0);
}

// Undo and redo (Ctrl+Z, Ctrl+Y) walk the history through the page without adding states;
// Reset shows the defaults and records them.
void TestFilterSettings::undoRedoAndResetDriveThePage()
{
    auto dialog = Open(Rotate(10), photo);
    QVERIFY(dialog);
    QTRY_COMPARE(dialog->History().Count(), 1);
    emit dialog->Page()->SaveState(Rotate(20));
    QTRY_COMPARE(dialog->History().Count(), 2);
    auto *undo = Child<QCommandLinkButton>(dialog.get(), "buttonUndo");
    auto *redo = Child<QCommandLinkButton>(dialog.get(), "buttonRedo");
    QCOMPARE(undo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(redo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Y")));
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(ShownAngle(*dialog), 10.0);
    QTest::mouseClick(redo, Qt::LeftButton);
    QCOMPARE(ShownAngle(*dialog), 20.0);
    QTest::qWait(50);
    QCOMPARE(dialog->History().Count(), 2);
    // Position equals Count, so redo brought the history back to its newest state.
    QCOMPARE(dialog->History().Position(), 2);

    QTest::mouseClick(Child<QPushButton>(dialog.get(), "buttonReset"), Qt::LeftButton);
    // Reset adds a state rather than rewinding the history, so the count grows to 3 and the page
    // shows the default angle 0.
    QTRY_COMPARE(dialog->History().Count(), 3);
    QCOMPARE(ShownAngle(*dialog), 0.0);
}

void TestFilterSettings::zoomButtonsHideForInteractiveFilters_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("Crop") << int(FilterId::Crop) << true;
    QTest::newRow("Resize") << int(FilterId::Resize) << true;
    QTest::newRow("Rotate") << int(FilterId::Rotate) << false;
    QTest::newRow("Flip") << int(FilterId::Flip) << false;
}

// The overlay is edited at fit size, so interactive filters offer no zoom; every page without
// tabs lines up 25 pixels down with the preview.
void TestFilterSettings::zoomButtonsHideForInteractiveFilters()
{
    QFETCH(int, id);
    QFETCH(bool, hidden);
    SFilterRecord record;
    record.id = id;
    auto dialog = Open(record, photo);
    QVERIFY(dialog);
    for (const char *name :
        { "buttonMinZoom", "buttonMaxZoom", "buttonZoomIn", "buttonZoomOut", "textZoomPercent" })
        QCOMPARE(Child(dialog.get(), name)->isVisible(), !hidden);
    QCOMPARE(Child(dialog.get(), "widgetFilter")->contentsMargins().top(), 25);
}

// Switching the preview off shows both placeholders and is remembered for the next dialog.
void TestFilterSettings::previewSwitchIsRemembered()
{
    auto dialog = Open(Rotate(30), photo);
    QVERIFY(dialog);
    CControlImage *filtered = dialog->FilteredPreview();
    // The switch is tested on a preview that has loaded, so turning it off must replace a real
    // image with the placeholder.
    QTRY_VERIFY(filtered->imageLoaded);
    auto *box = Child<QCheckBox>(dialog.get(), "checkShowPreview");
    QVERIFY(box->isChecked());
    // Clicks 5 pixels from the left edge at mid-height, where the checkbox's indicator sits.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    // The setting is written as soon as the box is clicked, not when the dialog closes.
    QCOMPARE(ReadSettingInt(ShowPreviewKey, 1), 0);
    QVERIFY(!filtered->previewEnabled && !dialog->OriginalPreview()->previewEnabled);
    auto *label = Child<QLabel>(dialog.get(), "viewFilter");
    // Matching cache keys shows that the label holds the very pixmap the preview offers as its
    // placeholder, not merely a similar one.
    QCOMPARE(label->pixmap().cacheKey(), filtered->PlaceholderPixmap().cacheKey());
    // Destroying the first dialog before opening the next shows that the remembered setting, not a
    // live widget, carries the unchecked state over.
    dialog.reset();

    auto next = Open(Rotate(30), photo);
    QVERIFY(next);
    QVERIFY(!Child<QCheckBox>(next.get(), "checkShowPreview")->isChecked());
    QVERIFY(!next->FilteredPreview()->previewEnabled);
}

void TestFilterSettings::helpKeyOpensTheFiltersPage()
{
    auto dialog = Open(Rotate(30), photo);
    QVERIFY(dialog);
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    // F1 asks for the topic belonging to the Rotate filter and leaves the dialog open.
    QCOMPARE(topics, QStringList { QStringLiteral("filters_transform_rotate.html") });
    QVERIFY(dialog->isVisible());
}

// 28.35 and 118.11 per centimetre read as 71 and 300 per inch (whole per-centimetre values,
// then rounded half up); an unreadable sample gives the defaults.
void TestFilterSettings::sampleResolutionPerCentimetreReadsPerInch()
{
    Magick::Image image = TestPhotos::MakePhoto(40, 20);
    image.resolutionUnits(MagickCore::PixelsPerCentimeterResolution);
    image.density(Magick::Geometry(QStringLiteral("28.35x118.11").toStdString()));
    const QString metric = root.filePath(QStringLiteral("metric.png"));
    image.write("PNG:" + metric.toStdString());
    auto dialog = Open(Rotate(0), metric);
    QVERIFY(dialog);
    // The sample is read off the window's thread.
    QTRY_COMPARE(dialog->Page()->Sample().width, quint64(40));
    const CFilterUI::SSampleInfo sample = dialog->Page()->Sample();
    // A 40 by 20 sample gives aspect width over height 2.
    QCOMPARE(sample.aspect, 2.0);
    QCOMPARE(sample.xDpi, 71);
    QCOMPARE(sample.yDpi, 300);

    // A path with no file still yields a dialog; its sample falls back to width 0, aspect 1 and 72
    // dpi.
    auto broken = Open(Rotate(0), root.filePath(QStringLiteral("missing.jpg")));
    QVERIFY(broken);
    const CFilterUI::SSampleInfo none = broken->Page()->Sample();
    QCOMPARE(none.width, quint64(0));
    QCOMPARE(none.aspect, 1.0);
    QCOMPARE(none.xDpi, 72);
}

void TestFilterSettings::sampleReadLateFitsAnUntouchedPageOnly_data()
{
    QTest::addColumn<QString>("typed"); // into the width before the sample is read
    QTest::addColumn<double>("width"); // afterwards
    QTest::addColumn<int>("states");
    // With nothing typed, the page is refitted when the sample arrives, and that refit adds no
    // state, so one state remains.
    QTest::newRow("untouched: the defaults of the sample") << QString() << 84.0 << 1;
    // Typing marks the page as touched: its width survives the late sample, and the history keeps
    // the edit as a second state.
    QTest::newRow("typed first: the typed width stays") << QStringLiteral("33") << 33.0 << 2;
}

// The sample's size comes from a read off the window's thread, here held as a slow disk holds
// it: until then the page is the one an unreadable sample gives.
void TestFilterSettings::sampleReadLateFitsAnUntouchedPageOnly()
{
    QFETCH(QString, typed);
    QFETCH(double, width);
    QFETCH(int, states);
    CReadHold hold;
    // Holding the photo keeps the background read pending until Release, the way a slow disk
    // would.
    hold.Hold(photo);
    SFilterRecord fresh;
    fresh.id = FilterId::Resize;
    fresh.name = QStringLiteral("Resize");
    fresh.active = true;
    CFilterSettings dialog;
    dialog.record = fresh;
    dialog.samplePhoto.pathName = photo;
    // Prepare and show are called directly because Open would wait for SampleRead, which cannot
    // happen while the photo is held.
    QVERIFY(dialog.Prepare());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *size = Child<QLabel>(&dialog, "textOriginalSize");
    auto *spin = Child<QAbstractSpinBox>(&dialog, "spinWidth");
    QVERIFY(!dialog.SampleRead());
    // Until the read finishes, the page is built as for an unreadable sample, with size 0 x 0.
    QVERIFY(size->text().endsWith(QStringLiteral(" 0 x 0")));
    if (!typed.isEmpty()) {
        spin->setFocus();
        // Ctrl+A selects the spin box's text so the typed digits replace it instead of being
        // appended.
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, typed);
        QTRY_COMPARE(dialog.History().Count(), 2); // the edit is a state of its own
    }
    hold.Release();
    QTRY_VERIFY(dialog.SampleRead());
    QVERIFY2(size->text().endsWith(QStringLiteral(" 120 x 80")), qPrintable(size->text()));
    SFilterRecord saved;
    // Save runs again on each retry because the refit after the read may land after SampleRead has
    // already turned true.
    QTRY_VERIFY([&]() {
        dialog.Page()->Save(saved);
        return saved.numbers[ResizeSlot::Width] == width;
    }());
    QTRY_COMPARE(dialog.History().Count(), states);
    // The photo must never be read on the window's thread; the hold records any read made there.
    QVERIFY(hold.WindowThreadReads().isEmpty());
    // Closes the dialog, which was shown without exec.
    dialog.reject();
}

// OK on a page fitted to a photo still being read waits for it; Escape then closes with
// nothing accepted, also once the photo answers.
void TestFilterSettings::escapeDropsAnOkWaitingForThePhoto()
{
    CReadHold hold;
    hold.Hold(photo);
    CFilterSettings dialog;
    // Only the id is set, so the record has no parameters and the page is one that gets fitted to
    // the sample once it is read.
    dialog.record.id = FilterId::Resize;
    dialog.samplePhoto.pathName = photo;
    QVERIFY(dialog.Prepare());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Return presses OK, which waits for the held photo, so the dialog is still visible
    // afterwards.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // Escape during that wait drops the pending OK; even after the photo is released and read, the
    // result stays Rejected.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    hold.Release();
    QTRY_VERIFY(dialog.SampleRead());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A stored Resize accepted untouched with Return in its width box, its photo unreadable,
// keeps the height it had.
void TestFilterSettings::untouchedPageKeepsItsSidesWithoutAPhoto()
{
    const QString text = root.filePath(QStringLiteral("text.jpg"));
    // A file with a photo's extension but text content makes the sample read fail.
    QVERIFY(TestPhotos::WriteBytes(text, "no photo"));
    SFilterRecord resize;
    resize.id = FilterId::Resize;
    resize.numberCount = ResizeSlot::NumberCount;
    resize.numbers[ResizeSlot::Width] = 1120;
    resize.numbers[ResizeSlot::Height] = 840;
    // With the aspect kept and the fallback aspect of 1, fitting the height to the width would
    // give 1120, so reading 840 after OK shows that the untouched page was not refitted.
    resize.numbers[ResizeSlot::KeepAspect] = 1;
    auto dialog = Open(resize, text);
    QVERIFY(dialog);
    // Return inside the width box reaches the dialog's default button and accepts the dialog.
    QTest::keyClick(Child(dialog.get(), "spinWidth"), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(dialog->record.numbers[ResizeSlot::Height], 840.0);
}

QUENDRASIL_TEST_MAIN_WITH(TestFilterSettings, QApplication, InitializeImageEngine)
#include "tst_filtersettings.moc"
