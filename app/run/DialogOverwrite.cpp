/*
 * Asks what to do about an output file that already exists. The constructor builds the form, a
 * background that follows the theme, the zoom icons, and an info reader whose answers are matched
 * against the current path. exec shows the question with size 0, asks the reader for the real size
 * and starts the preview, then enters the modal loop. Each answer button stores its code and
 * accepts; Rename first runs a nested dialog and takes its new path only when that dialog is
 * accepted.
 */
#include "DialogOverwrite.h"
#include "ui_DialogOverwrite.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include "ControlImage.h"
#include "DialogGSWarning.h"
#include "DialogOverwriteRename.h"
#include "ImageCache.h"
#include "ImageConversion.h"
#include "ImageManager.h"
#include "PhotoInfoReader.h"
#include "ProcessThread.h"
#include "UserProfile.h"

#include <algorithm>

namespace {

constexpr int IconSize = 16;

} // namespace

CDialogOverwrite::CDialogOverwrite(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::CDialogOverwrite>())
    , m_profile(CUserProfile::instance())
    , m_imageCache(CImageCache::instance())
    , m_fileReader(new CPhotoInfoReader(this))
{
    form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // An answer for any path but the current one is ignored, and a negative size is shown as 0.
    connect(m_fileReader, &CPhotoInfoReader::Answered, this, [this](const SPhotoInfo &info) {
        if (info.path == m_path)
            ShowInfo(qMax<qint64>(0, info.fileSize));
    });
    form->scrollImage->setStyleSheet(m_profile->IsDarkTheme()
            ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
            : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
    SetZoomIcons();
    // The scroll area draws into the form's own label.
    form->scrollImage->imageLabel = form->viewImage;
    connect(form->scrollImage, &CControlImage::SignalDisplayGSMessage, this,
        [this](const QString &extension) { CDialogGSWarning::ShowWhenDue(this, extension); });
}

CDialogOverwrite::~CDialogOverwrite() = default;

CControlImage *CDialogOverwrite::Preview() const
{
    return form->scrollImage;
}

void CDialogOverwrite::SetZoomIcons()
{
    // The first four icons of the strip go to max, min, in and out, in that order; a missing icon
    // comes back empty from value instead of failing.
    const QList<QIcon> icons
        = m_imageCache->StripIcons(QStringLiteral("Icons-Minimal.png"), true, IconSize);
    QPushButton *const buttons[] = { form->buttonMaxZoomImage, form->buttonMinZoomImage,
        form->buttonZoomInImage, form->buttonZoomOutImage };
    for (int index = 0; index < 4; ++index)
        buttons[index]->setIcon(icons.value(index));
}

int CDialogOverwrite::exec()
{
    // UniqueConnection stops a second exec from connecting the zoom text twice; being queued, the
    // text is updated from the event loop.
    connect(form->scrollImage, &CControlImage::UpdateZoomPercent, this,
        &CDialogOverwrite::UpdateZoomText,
        Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
    // The size is read off the window's thread; the text shows 0 until it comes.
    ShowInfo(0);
    m_fileReader->Ask(m_path, CPhotoInfoReader::ERead::FileOnly);
    LoadPreview();
    return QDialog::exec();
}

void CDialogOverwrite::ShowInfo(qint64 size)
{
    form->textEditInfo->setPlainText(tr("Image %1\nalready exists, do you want to overwrite it?")
                                         .arg(QDir::toNativeSeparators(m_path))
        + QStringLiteral("\n\n") + tr("Size") + QStringLiteral(": ") + FileSizeText(size));
}

void CDialogOverwrite::LoadPreview()
{
    // The file as stored on disk, no filter applied; a camera RAW shows no preview. The
    // preview renders in its own thread and shows its placeholder until then.
    CControlImage *preview = form->scrollImage;
    // The filters are cleared so the existing file is shown as it is stored, not through a filter.
    preview->ClearFilters();
    preview->ResizePlaceholder();
    form->textZoomPercent->clear();
    CImageManager manager;
    // A RAW file keeps the placeholder; every other reader type starts a render.
    if (manager.GetReaderType(m_path) != CImageManager::ReaderRaw)
        preview->StartPreview(m_path);
}

void CDialogOverwrite::UpdateZoomText(int percent)
{
    form->textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void CDialogOverwrite::Finish(int answer)
{
    // The code is stored before accept because the caller reads Answer after exec returns; closing
    // without a button leaves the starting Abort.
    m_answer = answer;
    accept();
}

void CDialogOverwrite::on_buttonYes_clicked()
{
    Finish(OverwriteAnswer::Yes);
}

void CDialogOverwrite::on_buttonNo_clicked()
{
    Finish(OverwriteAnswer::No);
}

void CDialogOverwrite::on_buttonYesAll_clicked()
{
    Finish(OverwriteAnswer::YesToAll);
}

void CDialogOverwrite::on_buttonNoAll_clicked()
{
    Finish(OverwriteAnswer::NoToAll);
}

void CDialogOverwrite::on_buttonAbort_clicked()
{
    Finish(OverwriteAnswer::Abort);
}

void CDialogOverwrite::on_buttonRename_clicked()
{
    // The nested rename starts from the current path.
    CDialogOverwriteRename rename(this);
    rename.SetPath(m_path);
    // A cancelled rename leaves the question open for another answer.
    if (rename.exec() != QDialog::Accepted)
        return;
    m_path = rename.Path();
    Finish(OverwriteAnswer::Rename);
}

void CDialogOverwrite::on_buttonMaxZoomImage_clicked()
{
    form->scrollImage->ZoomToFit();
}

void CDialogOverwrite::on_buttonMinZoomImage_clicked()
{
    form->scrollImage->ZoomActualSize();
}

void CDialogOverwrite::on_buttonZoomInImage_clicked()
{
    form->scrollImage->ZoomIn();
}

void CDialogOverwrite::on_buttonZoomOutImage_clicked()
{
    form->scrollImage->ZoomOut();
}
