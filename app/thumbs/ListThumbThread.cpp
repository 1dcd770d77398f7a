/*
 * Loads thumbnails and photo details for the photo lists in a background thread, and reads the
 * thumbnail a JPEG carries in its EXIF data. On each turn, Run first takes the file size of every
 * record that lacks one. It then serves the row range the GUI asked for by making thumbnails, or,
 * when no request is waiting, reads one photo's details and turns again. Records, row order and
 * icons are shared with the GUI and are touched only under its mutex. Each file is read with the
 * lock released, so afterwards the record is found again by path, because rows can move or go
 * meanwhile. CExifThumbnail hands its decoded image to MakeThumbnailImage, which scales it, adds a
 * shadow and centres it on a transparent square.
 */
#include "ListThumbThread.h"

#include "ImageConversion.h"
#include "ImageEngineSetup.h"
#include "ImageManager.h"
#include "TextCodecs.h"
#include "Trace.h"
#include "platform/PlainFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <Magick++.h>
#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Side of the thumbnail square in logical pixels; MakeThumbnailImage multiplies it by the pixel
// ratio, so a ratio of 2 gives 256 x 256.
constexpr int ThumbnailSize = 128;

// Indexed by the EXIF orientation value minus one (1 to 8). Marked for translation in the
// CListThumb context and translated only when a record is filled.
const char *const OrientationNames[] = { QT_TRANSLATE_NOOP("CListThumb", "Top-Left"),
    QT_TRANSLATE_NOOP("CListThumb", "Top-Right"), QT_TRANSLATE_NOOP("CListThumb", "Bottom-Right"),
    QT_TRANSLATE_NOOP("CListThumb", "Bottom-Left"), QT_TRANSLATE_NOOP("CListThumb", "Left-Top"),
    QT_TRANSLATE_NOOP("CListThumb", "Right-Top"), QT_TRANSLATE_NOOP("CListThumb", "Right-Bottom"),
    QT_TRANSLATE_NOOP("CListThumb", "Left-Bottom") };
// Bytes read from the file per write into the EXIF loader.
constexpr qint64 ReadChunk = 4096;
// Files looked at per turn of the mutex: the window never waits long for it.
constexpr int SizeChunk = 64;

// The path in the file system's encoding, for the messages printed on stderr.
QByteArray NativePath(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

CExifThumbnail::~CExifThumbnail()
{
    Discard();
}

// Discard comes first, so a reader used twice never keeps the previous file's EXIF data or image.
bool CExifThumbnail::Read(QSize &size, const QString &path)
{
    Discard();
    size = QSize(0, 0);

    RunPhotoReadHook(path);
    QFile file;
    if (!Platform::OpenPlainFile(path, file)) {
        std::fprintf(stderr, "can't open '%s'\n", NativePath(path).constData());
        return false;
    }
    // Every JPEG begins with the bytes FF D8; anything else is turned away before libexif sees it.
    const QByteArray start = file.read(2);
    if (start.size() < 2 || uchar(start[0]) != 0xFF || uchar(start[1]) != 0xD8) {
        std::fprintf(stderr, "Not JPEG: %s\n", NativePath(path).constData());
        return false;
    }

    // The loader stops asking for bytes once it has the EXIF section.
    ExifLoader *loader = exif_loader_new();
    // The two bytes already read go to the loader first, because it must see the stream from its
    // start. exif_loader_write returns false once it needs no more bytes.
    bool more = exif_loader_write(
        loader, reinterpret_cast<unsigned char *>(const_cast<char *>(start.constData())), 2);
    while (more) {
        // The loop also ends at the end of the file, where read returns an empty array.
        QByteArray chunk = file.read(ReadChunk);
        if (chunk.isEmpty())
            break;
        more = exif_loader_write(loader, reinterpret_cast<unsigned char *>(chunk.data()),
            static_cast<unsigned int>(chunk.size()));
    }
    // The EXIF data is kept by the reader and released in Discard; the loader itself is no longer
    // needed.
    data = exif_loader_get_data(loader);
    exif_loader_unref(loader);
    // In libexif's ExifData, data and size hold the embedded thumbnail, so a photo without one
    // stops here.
    if (!data || !data->data || data->size < 1)
        return false;

    // Set before decoding and cleared again if the decode throws, so the return value means that a
    // thumbnail was present and also decoded.
    thumbnailSize = int(data->size);
    try {
        decoded.quiet(true);
        decoded.read(Magick::Blob(data->data, data->size));
        if (decoded.columns() < 1 || decoded.rows() < 1)
            throw std::runtime_error("empty thumbnail");
        size = QSize(int(decoded.columns()), int(decoded.rows()));
    } catch (const std::exception &) {
        thumbnailSize = 0;
        size = QSize(0, 0);
    }
    return thumbnailSize > 0;
}

// Null whenever Read did not end with a decoded thumbnail, even while the EXIF data is still held.
const unsigned char *CExifThumbnail::Data() const
{
    return thumbnailSize < 1 || !data ? nullptr : data->data;
}

int CExifThumbnail::Size() const
{
    return thumbnailSize;
}

// Resetting `decoded` to an empty image frees the pixels of the last thumbnail as well.
void CExifThumbnail::Discard()
{
    if (data)
        exif_data_unref(data);
    data = nullptr;
    thumbnailSize = 0;
    decoded = Magick::Image();
}

// Runs until `stop` is set. Requests come in through loadRequested and the firstRow/lastRow range.
// exchange(false) takes a request and clears the flag in one step, so a request made during a pass
// is seen on the next turn.
void CListThumbThread::Run()
{
    while (!stop) {
        // Sizes before any photo: a sort by size then waits for no photo on a slow disk.
        if (ReadSizes() && !stop)
            emit SizesComplete();
        if (!loadRequested.exchange(false)) {
            // Idle: one photo's details at a time, so that a request is taken up at once.
            if (ReadNextDetails())
                continue;
            // DetailsComplete is sent once, after a run of background reads, when no photo is left
            // without details.
            if (detailsRead) {
                detailsRead = false;
                emit DetailsComplete();
            }
            // Poll interval while there is nothing to do.
            msleep(50);
            continue;
        }
        // The range is copied because the GUI may change it. The loop compares firstRow with
        // currentFirst and drops the rest of the pass as soon as a new range arrives.
        const int first = firstRow;
        const int last = lastRow;
        currentFirst = first;
        // Starts one below `first`, so a pass that handles no row reports last < first, for
        // example (10, 9).
        int handled = first - 1;
        for (int i = first; i <= last && firstRow == currentFirst && !stop; ++i) {
            // The lock is taken for each row, not for the pass. MakeThumbnail releases it while
            // the photo is read.
            QMutexLocker locker(mutex);
            // The GUI may have removed rows since it asked.
            if (i < 0 || i >= order->size())
                break;
            const int r = order->at(i);
            if (r >= 0 && r < records->size())
                MakeThumbnail(r);
            handled = i;
        }
        // Reports only the rows actually handled, which is fewer than asked for when the pass was
        // cut short.
        emit OnThreadLoadComplete(first, handled);
    }
}

// Tries the old index first, which costs one comparison when nothing moved. Otherwise it scans in
// order, so with a duplicated path the first match wins unless the hint matches.
int CListThumbThread::FindRecord(int hint, const QString &path) const
{
    if (hint >= 0 && hint < records->size() && records->at(hint).path == path)
        return hint;
    for (int i = 0; i < records->size(); ++i) {
        if (records->at(i).path == path)
            return i;
    }
    return -1;
}

// Called with the mutex locked by Run. A record already done is skipped, so each photo is read at
// most once.
bool CListThumbThread::MakeThumbnail(int r)
{
    if ((*records)[r].done)
        return false;
    // Works on a copy so that its fields can be filled while the lock is released.
    SThumbRecord read = (*records)[r];

    // The photo is read without the lock, so the GUI never waits for it.
    mutex->unlock();
    const QImage picture = MakeThumbnailImage(read.path, pixelRatio);
    // A photo whose details the background pass has not read yet gets them in the same unlocked
    // stretch.
    if (!read.detailsRead)
        ReadPhotoDetails(read);
    if (picture.isNull())
        LogMessage(QStringLiteral("CListThumbThread::MakeThumbnail"),
            QStringLiteral("No thumbnail: ") + read.path);
    mutex->lock();

    // While the lock was released, the record may have moved, been removed or been finished by
    // another path. In any of those cases nothing is written.
    const int index = FindRecord(r, read.path);
    if (index < 0 || (*records)[index].done)
        return false;
    SThumbRecord &record = (*records)[index];
    // The whole copy is written back only when the details were still missing. The icon index and
    // ownership are kept from the live record, since they were not read here.
    if (!record.detailsRead) {
        const int iconIndex = record.iconIndex;
        const bool ownsIcon = record.ownsIcon;
        record = read;
        record.iconIndex = iconIndex;
        record.ownsIcon = ownsIcon;
    }
    // Marked done even without a picture, so the row is not tried again.
    record.done = true;
    if (picture.isNull()) {
        record.ownsIcon = false;
        return false;
    }
    // The new icon goes at the end of the shared icon list, and iconIndex is that position.
    // thumbnailPending leaves the QImage for the GUI thread to turn into the icon.
    record.ownsIcon = true;
    record.iconIndex = int(icons->size());
    record.thumbnailPending = true;
    record.thumbnail = std::make_shared<QImage>(picture);
    icons->append(QIcon()); // filled by the list's SetItemIcon in the GUI thread
    if (loadedIcons)
        ++*loadedIcons;
    return true;
}

// Repeats until no record is missing a size. Each round collects at most 64 records under the
// lock, stats them without the lock, then writes the sizes back under the lock.
bool CListThumbThread::ReadSizes()
{
    bool any = false;
    while (!stop) {
        QList<QPair<int, QString>> wanted; // record index (a hint), path
        {
            QMutexLocker locker(mutex);
            for (int r = 0; r < records->size() && wanted.size() < SizeChunk; ++r) {
                const SThumbRecord &record = records->at(r);
                // Done records are left out: MakeThumbnail already read their details, and those
                // include the size.
                if (!record.sizeRead && !record.done)
                    wanted.append({ r, record.path });
            }
        }
        if (wanted.isEmpty())
            return any;
        any = true;
        QList<QString> texts;
        for (const auto &[hint, path] : std::as_const(wanted)) {
            if (stop)
                break;
            // An empty path gets a size of 0, as does a file that no longer exists, since
            // QFileInfo reports 0 for it.
            texts.append(FileSizeText(path.isEmpty() ? 0 : QFileInfo(path).size()));
        }
        QMutexLocker locker(mutex);
        for (int i = 0; i < texts.size(); ++i) {
            const int index = FindRecord(wanted[i].first, wanted[i].second);
            // Skipped when the record is gone or when another path has already set its size.
            if (index < 0 || (*records)[index].sizeRead)
                continue;
            (*records)[index].sizeText = texts[i];
            (*records)[index].sizeRead = true;
        }
    }
    return any;
}

// Goes through the rows in display order from detailsRow, wrapping to 0, for at most one full lap.
// detailsRow stays on the row it found; the next call sees that row as read and moves on.
bool CListThumbThread::ReadNextDetails()
{
    SThumbRecord read;
    int hint = -1;
    {
        QMutexLocker locker(mutex);
        const int rows = int(order->size());
        for (int step = 0; step < rows && hint < 0; ++step) {
            if (detailsRow >= rows)
                detailsRow = 0;
            const int r = order->at(detailsRow);
            if (r >= 0 && r < records->size() && !records->at(r).detailsRead
                && !records->at(r).done) {
                hint = r;
                read = records->at(r);
            } else {
                ++detailsRow;
            }
        }
    }
    if (hint < 0)
        return false;
    // Read without the lock, like the thumbnails.
    ReadPhotoDetails(read);
    QMutexLocker locker(mutex);
    const int index = FindRecord(hint, read.path);
    // Only the detail fields are copied. Done, icon and thumbnail fields that MakeThumbnail may
    // have set meanwhile are left untouched.
    if (index >= 0 && !(*records)[index].detailsRead) {
        SThumbRecord &record = (*records)[index];
        record.sizeText = read.sizeText;
        record.sizeRead = true;
        record.dimensions = read.dimensions;
        record.dateTaken = read.dateTaken;
        record.camera = read.camera;
        record.coordinates = read.coordinates;
        record.altitude = read.altitude;
        record.fNumber = read.fNumber;
        record.exposure = read.exposure;
        record.iso = read.iso;
        record.orientation = read.orientation;
        record.resolution = read.resolution;
        record.colorSpace = read.colorSpace;
        record.toolTip = read.toolTip;
        record.detailsRead = true;
    }
    detailsRead = true;
    return true;
}

// Marked read first, so a photo that cannot be pinged still counts as read and is not tried again.
void CListThumbThread::ReadPhotoDetails(SThumbRecord &record)
{
    record.detailsRead = true;
    if (!record.sizeRead) {
        record.sizeText = FileSizeText(record.path.isEmpty() ? 0 : QFileInfo(record.path).size());
        record.sizeRead = true;
    }
    if (record.path.isEmpty())
        return;
    CImageManager manager;
    if (!manager.Ping(record.path)) {
        record.toolTip = PhotoInfoText(record.path, nullptr);
        return;
    }
    const SImageProperties properties = manager.GetImageProperties();
    record.toolTip = PhotoInfoText(record.path, &properties);
    record.dimensions = QStringLiteral("%1 x %2").arg(properties.Width).arg(properties.Height);

    // The digits are taken at fixed offsets (0, 5, 8, 11 and 14), whatever the separators are. A
    // missing date falls back to the file's last modification time.
    const QString &date = properties.DateTimeOriginal;
    if (date.isEmpty()) {
        record.dateTaken
            = QFileInfo(record.path).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    } else {
        record.dateTaken = QString::asprintf("%04d-%02d-%02d %02d:%02d", date.mid(0, 4).toInt(),
            date.mid(5, 2).toInt(), date.mid(8, 2).toInt(), date.mid(11, 2).toInt(),
            date.mid(14, 2).toInt());
    }
    if (!properties.Make.isEmpty() || !properties.Model.isEmpty())
        record.camera = CameraText(properties.Make, properties.Model);

    record.coordinates = properties.GPSPosition;
    record.altitude = properties.GPSAltitude;
    record.fNumber = properties.Aperture;
    record.exposure = properties.Exposure;
    record.iso = properties.ISO;
    // Values outside 1 to 8 leave the orientation empty.
    record.orientation = properties.Orientation >= 1 && properties.Orientation <= 8
        ? QCoreApplication::translate("CListThumb", OrientationNames[properties.Orientation - 1])
        : QString();

    // Dots per inch: a resolution given per centimetre is 2.54 times as many per inch.
    const double factor = properties.ResolutionUnit == 2 ? 2.54 : 1.0;
    // floor(x + 0.5) rounds half up. For example, 118.11 per centimetre times 2.54 is 299.9994,
    // which gives 300.
    record.resolution = QStringLiteral("%1 x %2")
                            .arg(qint64(std::floor(properties.XResolution * factor + 0.5)))
                            .arg(qint64(std::floor(properties.YResolution * factor + 0.5)));
    // Any other value leaves the colour column empty.
    record.colorSpace = properties.ColorSpace == 1 ? QStringLiteral("sRGB")
        : properties.ColorSpace == 2
        ? QCoreApplication::translate("CListThumb", "Uncalibrated")
        : QString();
}

// A photo without a decodable EXIF thumbnail gives a null image. The full photo is never decoded
// here.
QImage CListThumbThread::MakeThumbnailImage(const QString &path, int pixelRatio)
{
    CExifThumbnail reader;
    QSize size;
    if (!reader.Read(size, path) || !reader.Data())
        return QImage();
    // The geometry "256x256" (for a pixel ratio of 2) scales the image to fit inside that square
    // while keeping its aspect ratio.
    const int side = ThumbnailSize * qMax(1, pixelRatio);
    const std::string geometry = QStringLiteral("%1x%2").arg(side).arg(side).toStdString();
    try {
        Magick::Image image = reader.Image();
        image.scale(Magick::Geometry(geometry));
        AddShadow(image);
        // The shadow makes the image larger, so it is scaled again to fit the square.
        image.scale(Magick::Geometry(geometry));
        // A transparent square, with the thumbnail centred on it so that every icon has the same
        // size.
        Magick::Image canvas(Magick::Geometry(side, side), Magick::Color("transparent"));
        canvas.composite(image, Magick::CenterGravity, Magick::OverCompositeOp);
        return MagickToQImage(canvas);
    } catch (const std::exception &) {
        return QImage();
    }
}

// Puts a soft shadow (opacity 50, sigma 3, no offset) behind the image and draws the image over it
// at 0,0. The result is copied onto a transparent canvas the size of the shadow.
void CListThumbThread::AddShadow(Magick::Image &image)
{
    try {
        const Magick::Color transparent("transparent");
        image.backgroundColor(transparent);
        Magick::Image shadow = image;
        shadow.shadow(50, 3, 0, 0);
        shadow.composite(image, 0, 0, Magick::OverCompositeOp);
        Magick::Image canvas(Magick::Geometry(shadow.columns(), shadow.rows()), transparent);
        canvas.composite(shadow, 0, 0, Magick::OverCompositeOp);
        image = canvas;
    } catch (const Magick::Exception &) {
        // The image stays as far as it got.
    }
}
