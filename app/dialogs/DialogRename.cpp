/*
 * Lets the user edit the output file-name pattern with its case, counter, date and search/replace
 * options, and shows the name one sample photo would get. The constructor loads the controls from
 * the profile's saved rename options. Each control change copies every control value into the
 * profile's working rename settings, has them generate a name, and shows that name in the preview
 * field. A photo-info reader answers later, with the sample's date taken and modification time,
 * and that answer refreshes the preview too. OK copies the controls into the saved options, while
 * Cancel rebuilds the working settings from the saved ones.
 */
#include "DialogRename.h"
#include "ui_DialogRename.h"

#include "HelpTopics.h"
#include "ImageCache.h"
#include "ListImages.h"
#include "PhotoInfoReader.h"
#include "UserProfile.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

// Added to every pattern the preview generates, so the extension token always ends the name. The
// edit field never shows it, and the saved FilenameFormat never stores it.
const QString ExtensionPart = QStringLiteral(".[Extension]");

} // namespace

CDialogRename::CDialogRename(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::CDialogRename>())
    , Profile(CUserProfile::instance())
    , ImageList(CListImages::instance())
    , ImageCache(CImageCache::instance())
    , dateReader(new CPhotoInfoReader(this))
{
    form->setupUi(this);
    // An answer for any path other than the current sample is dropped. An unreadable photo leaves
    // the date empty, as for one without a date, but its modification time is still used.
    connect(dateReader, &CPhotoInfoReader::Answered, this, [this](const SPhotoInfo &info) {
        if (info.path != SamplePath)
            return;
        sampleDate = info.readable ? info.properties.DateTimeOriginal : QString();
        sampleModified = info.modified;
        UpdatePreview();
    });
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Loading sets spin and edit values, and these emit change signals. With the flag set,
    // ControlChanged ignores those signals, so no preview is built before Run has filled the
    // sample fields.
    Initializing = true;
    InitFromSettings();
    Initializing = false;
}

CDialogRename::~CDialogRename() = default;

// The sample fields are set between construction and exec, so both exec's first preview and
// showEvent's date request see them. The dialog lives on the stack and goes away when exec
// returns.
bool CDialogRename::Run(QWidget *parent, const SImageRecord &sample)
{
    CDialogRename dialog(parent);
    dialog.SamplePath = sample.pathName;
    dialog.SampleFolder = sample.folder;
    dialog.SampleBaseName = sample.baseName;
    dialog.SampleExtension = sample.extension;
    dialog.SampleIndex = sample.sequenceNumber;
    return dialog.exec() == QDialog::Accepted;
}

void CDialogRename::InitFromSettings()
{
    const SRenameOptions &saved = Profile->RenameOptions;
    // While the dialog is open the generator must use its pattern, not a preset's own.
    Profile->RenameSettings.Preset = RenamePreset::Template;

    form->editKeywords->setText(saved.FilenameFormat);

    form->comboChangeCasesTo->clear();
    form->comboChangeCasesTo->addItems(
        { tr("Unchanged"), tr("lowercases"), tr("UPPERCASES"), tr("Mixed Cases") });
    // The stored integer is used directly as the row index, so the order of these items must match
    // the stored values. The same holds for the other combo boxes below.
    form->comboChangeCasesTo->setCurrentIndex(saved.ChangeCase);
    form->checkLowerCaseExt->setChecked(saved.LowerCaseExt);

    // setValue clamps a saved value into the range, so a stored start of 12000 shows, and is later
    // saved, as 9999.
    form->spinStartAt->setRange(0, 9999);
    form->spinStartAt->setValue(saved.CounterStart);
    form->spinStepBy->setRange(-1000, 1000);
    form->spinStepBy->setValue(saved.CountStep);
    form->spinDigits->setRange(1, 1000);
    form->spinDigits->setValue(saved.CounterDigits);
    form->checkResetCounter->setChecked(saved.CounterReset);

    form->comboUse->clear();
    form->comboUse->addItems({ tr("Original photo date"), tr("Current date") });
    form->comboUse->setCurrentIndex(saved.DateType);
    // Layouts are shown as they stand, untranslated; the index is the stored layout.
    form->comboDateFormat->clear();
    form->comboDateFormat->addItems(
        { QStringLiteral("MMM-DD-YYYY"), QStringLiteral("MMM-DD-YY"), QStringLiteral("DD-MMM-YYYY"),
            QStringLiteral("DD-MMM-YY"), QStringLiteral("YYYY-MMM-DD"), QStringLiteral("YY-MMM-DD"),
            QStringLiteral("MM-DD-YYYY"), QStringLiteral("MM-DD-YY"), QStringLiteral("DD-MM-YYYY"),
            QStringLiteral("DD-MM-YY"), QStringLiteral("YYYY-MM-DD"), QStringLiteral("YY-MM-DD") });
    form->comboDateFormat->setCurrentIndex(saved.DateFormat);
    form->comboTimeFormat->clear();
    form->comboTimeFormat->addItems({ QStringLiteral("HH-MM"), QStringLiteral("HH-MM-SS") });
    form->comboTimeFormat->setCurrentIndex(saved.TimeFormat);
    form->comboShowTimeAs->clear();
    form->comboShowTimeAs->addItems(
        { QStringLiteral("AM/PM"), QStringLiteral("24h"), QStringLiteral("Do not show time") });
    form->comboShowTimeAs->setCurrentIndex(saved.ShowTime);

    form->editSearchFor->setText(saved.SearchFor);
    form->editReplaceWith->setText(saved.ReplaceWith);

    form->editKeywords->setFocus();
    SetButtonIcons();
}

void CDialogRename::SetButtonIcons()
{
    const QString strip = QStringLiteral("Icons-Minimal.png");
    form->buttonAddKeyword->setIcon(ImageCache->GridIcon(strip, true, 4, 0, 16));
    form->buttonAddKeyword->setIconSize(QSize(16, 16));
    form->buttonRemoveKeyword->setIcon(ImageCache->GridIcon(strip, true, 5, 0, 16));
    form->buttonRemoveKeyword->setIconSize(QSize(16, 16));
}

void CDialogRename::showEvent(QShowEvent *event)
{
    // Once, as the dialog opens: the sample's dates do not change while it is open.
    if (!sampleAsked && !SamplePath.isEmpty()) {
        sampleAsked = true;
        // A file that cannot carry a date taken is asked only for file-level data. Its date stays
        // empty, and only the modification time comes back.
        dateReader->Ask(SamplePath,
            CPhotoInfoReader::MayHaveDateTaken(SamplePath) ? CPhotoInfoReader::ERead::Header
                                                           : CPhotoInfoReader::ERead::FileOnly);
    }
    QDialog::showEvent(event);
}

int CDialogRename::exec()
{
    // The first preview is built before the event loop starts. Its date is still empty until the
    // reader answers.
    UpdatePreview();
    return QDialog::exec();
}

void CDialogRename::UpdatePreview()
{
    // This is the profile's shared working set, changed in place. That is why Cancel has to
    // rebuild it from the saved options.
    SRenameSettings &working = Profile->RenameSettings;
    working.PhotoPath = SamplePath;
    working.PhotoFolder = SampleFolder;
    working.PhotoBaseName = SampleBaseName;
    working.PhotoIndex = SampleIndex;

    working.PhotoDate = sampleDate;
    working.PhotoModified = sampleModified;
    // Otherwise OutputExtension keeps whatever value the working set already holds.
    if (Profile->OutputOptions.KeepsOriginalFormat())
        working.OutputExtension = SampleExtension;

    // For example, "[Filename]_[Counter]" is generated as "[Filename]_[Counter].[Extension]".
    working.Pattern = form->editKeywords->text() + ExtensionPart;
    working.Preset = RenamePreset::Template;
    working.ChangeCase = form->comboChangeCasesTo->currentIndex();
    working.LowerCaseExt = form->checkLowerCaseExt->isChecked();
    working.CounterStart = form->spinStartAt->value();
    working.CountStep = form->spinStepBy->value();
    working.CounterDigits = form->spinDigits->value();
    working.CounterReset = form->checkResetCounter->isChecked();
    working.DateType = form->comboUse->currentIndex();
    working.DateFormat = form->comboDateFormat->currentIndex();
    working.ShowTime = form->comboShowTimeAs->currentIndex();
    working.TimeFormat = form->comboTimeFormat->currentIndex();
    working.SearchReplace = true;
    working.SearchFor = form->editSearchFor->text();
    working.ReplaceWith = form->editReplaceWith->text();

    // The name is generated for the list's current photo count. The result is read from
    // GeneratedName right after.
    working.GenerateFileName(ImageList->Count(), true);
    form->editPreview->setText(working.GeneratedName);
}

void CDialogRename::ControlChanged()
{
    if (!Initializing)
        UpdatePreview();
}

void CDialogRename::accept()
{
    // A late answer must not change the working set once the dialog has closed.
    dateReader->Forget();
    // The working set already holds these values from the last preview, so only the saved set is
    // written here.
    SRenameOptions &saved = Profile->RenameOptions;
    saved.FilenameFormat = form->editKeywords->text();
    saved.ChangeCase = form->comboChangeCasesTo->currentIndex();
    saved.LowerCaseExt = form->checkLowerCaseExt->isChecked();
    saved.CounterStart = form->spinStartAt->value();
    saved.CountStep = form->spinStepBy->value();
    saved.CounterDigits = form->spinDigits->value();
    saved.CounterReset = form->checkResetCounter->isChecked();
    saved.DateType = form->comboUse->currentIndex();
    saved.DateFormat = form->comboDateFormat->currentIndex();
    saved.ShowTime = form->comboShowTimeAs->currentIndex();
    saved.TimeFormat = form->comboTimeFormat->currentIndex();
    saved.SearchFor = form->editSearchFor->text();
    saved.ReplaceWith = form->editReplaceWith->text();
    QDialog::accept();
}

void CDialogRename::reject()
{
    dateReader->Forget();
    // The saved set is untouched; the preview's edits leave the working set.
    Profile->RenameSettings.ApplyOptions(Profile->RenameOptions);
    QDialog::reject();
}

void CDialogRename::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the rename help page and is accepted, so the base dialog never handles it.
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(QString::fromLatin1(HelpPage::Rename));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDialogRename::on_editKeywords_textChanged(const QString &)
{
    ControlChanged();
}

void CDialogRename::on_comboChangeCasesTo_activated(int)
{
    ControlChanged();
}

void CDialogRename::on_checkLowerCaseExt_clicked(bool)
{
    ControlChanged();
}

void CDialogRename::on_spinStartAt_valueChanged(int)
{
    ControlChanged();
}

void CDialogRename::on_spinStepBy_valueChanged(int)
{
    ControlChanged();
}

void CDialogRename::on_spinDigits_valueChanged(int)
{
    ControlChanged();
}

void CDialogRename::on_comboUse_activated(int)
{
    ControlChanged();
}

void CDialogRename::on_comboDateFormat_activated(int)
{
    ControlChanged();
}

void CDialogRename::on_comboShowTimeAs_activated(int)
{
    ControlChanged();
}

void CDialogRename::on_comboTimeFormat_activated(int)
{
    ControlChanged();
}

void CDialogRename::on_editSearchFor_textChanged(const QString &)
{
    ControlChanged();
}

void CDialogRename::on_editReplaceWith_textChanged(const QString &)
{
    ControlChanged();
}

void CDialogRename::on_buttonAddKeyword_clicked()
{
    // The menu lives on the stack. exec blocks until an entry is chosen or the menu is dismissed,
    // and the chosen slot runs before the menu is destroyed.
    QMenu menu;
    connect(menu.addAction(tr("Source Filename")), &QAction::triggered, this,
        &CDialogRename::SourceFilename);
    connect(menu.addAction(tr("Source Folder Name")), &QAction::triggered, this,
        &CDialogRename::SourceFoldername);
    connect(menu.addAction(tr("Source Extension")), &QAction::triggered, this,
        &CDialogRename::SourceExtension);
    connect(menu.addAction(tr("Counter")), &QAction::triggered, this, &CDialogRename::Counter);
    connect(menu.addAction(tr("Date/Time")), &QAction::triggered, this, &CDialogRename::DateTime);
    const QWidget *button = form->buttonAddKeyword;
    // The menu opens at the button's bottom-left corner, mapped to screen coordinates.
    menu.exec(button->mapToGlobal(button->contentsRect().bottomLeft()));
}

void CDialogRename::on_buttonRemoveKeyword_clicked()
{
    QString text = form->editKeywords->text();
    if (text.isEmpty())
        return;
    // A trailing token goes as a whole: "a_[Counter]" becomes "a_", and "x]" with no "[" stays
    // unchanged. Otherwise only the text after the last token goes, so "[Filename]_x" becomes
    // "[Filename]".
    if (text.endsWith(QLatin1Char(']'))) {
        const qsizetype open = text.lastIndexOf(QLatin1Char('['));
        if (open >= 0)
            text.truncate(open);
    } else {
        const qsizetype close = text.lastIndexOf(QLatin1Char(']'));
        text.truncate(close + 1); // no "]": nothing is left
    }
    form->editKeywords->setText(text);
    UpdatePreview();
}

void CDialogRename::on_buttonReset_clicked()
{
    // setCurrentIndex does not emit activated, and setChecked does not emit clicked. The combo
    // boxes and check boxes therefore change without a refresh, which the final UpdatePreview
    // supplies. The saved options stay as they were until OK.
    form->editKeywords->setText(QStringLiteral("[Filename]"));
    form->comboChangeCasesTo->setCurrentIndex(NameCase::Keep);
    form->checkLowerCaseExt->setChecked(true);
    form->spinStartAt->setValue(1);
    form->spinStepBy->setValue(1);
    form->spinDigits->setValue(2);
    form->checkResetCounter->setChecked(false);
    form->comboUse->setCurrentIndex(NameDate::PhotoDate);
    form->comboDateFormat->setCurrentIndex(0);
    form->comboShowTimeAs->setCurrentIndex(NameClock::TwelveHour);
    form->comboTimeFormat->setCurrentIndex(NameTimeLayout::HoursMinutes);
    form->editSearchFor->clear();
    form->editReplaceWith->clear();
    UpdatePreview();
}

void CDialogRename::on_buttonOK_clicked()
{
    accept();
}

void CDialogRename::on_buttonCancel_clicked()
{
    reject();
}

// setText emits textChanged, and that already refreshes the preview.
void CDialogRename::AppendKeyword(const QString &keyword)
{
    // Always at the end, never at the cursor.
    form->editKeywords->setText(form->editKeywords->text() + keyword);
}

// Each menu slot appends one bracketed token, which the remove button can then take off as a unit.
void CDialogRename::SourceFilename()
{
    AppendKeyword(QStringLiteral("[Filename]"));
}

void CDialogRename::SourceFoldername()
{
    AppendKeyword(QStringLiteral("[FolderName]"));
}

void CDialogRename::SourceExtension()
{
    AppendKeyword(QStringLiteral("[Extension]"));
}

void CDialogRename::Counter()
{
    AppendKeyword(QStringLiteral("[Counter]"));
}

void CDialogRename::DateTime()
{
    AppendKeyword(QStringLiteral("[DateTime]"));
}
