/*
 * Turns a filter record into one of three text overlays (a multi-line comment, a watermark text
 * line, a date stamp) and works out where on the photo it goes. Each Update function clears its
 * outputs, checks the record's numbers, and builds a font with MakeFont, enlarged for the pixel
 * ratio. It then forms the text, either by keyword expansion or by FormatDate, paints the glyph
 * outline into a transparent image sized in device pixels, and scales it. Finally it sets the
 * device pixel ratio and computes the placement rectangle in logical pixels with GetAnchorRect.
 * Two pieces of state outlive a call: the mutex-guarded cache of the last sequential-text file,
 * and the texture images kept in filters.sideImages. BlurImage, AddDropShadow and PixmapToImage
 * are also used on their own.
 */
#include "TextAnnotations.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>
#include <QStringList>
#include <QSysInfo>
#include <QTime>
#include <QTransform>

#include "ExifDate.h"
#include "FilterSlots.h"
#include "ImageConversion.h"
#include "ImageManager.h"
#include "StoredValues.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// Log tags: every message a function writes carries the tag of the Update function it belongs to.
const QString CommentTag = QStringLiteral("CImageFilters::UpdateComment");
const QString DateTag = QStringLiteral("CImageFilters::UpdateDate");
const QString WatermarkTag = QStringLiteral("CImageFilters::UpdateWatermarkText");

// Beyond this a single line is taller than the largest image ImageMagick accepts here.
constexpr int MaximumPointSize = 12000;

// Logs the reason and returns false, so each failure path can be a single `return Fail(...)`.
bool Fail(const QString &tag, const QString &reason)
{
    LogMessage(tag, reason);
    return false;
}

// A record value as a whole number (truncated toward zero) when it lies in low..high.
std::optional<int> WholeIn(double value, int low, int high)
{
    // NaN and infinities are refused before truncation, because converting them to int would be
    // undefined.
    if (!std::isfinite(value))
        return std::nullopt;
    // Truncation toward zero: 12.9 gives 12 and -0.5 gives 0, so a small negative transparency
    // still passes as 0.
    const double whole = std::trunc(value);
    if (whole < low || whole > high)
        return std::nullopt;
    return int(whole);
}

// Record flags are doubles: any finite non-zero value means on, while 0 and NaN mean off.
bool IsOn(double value)
{
    return std::isfinite(value) && value != 0.0;
}

QColor WithAlpha(QRgb rgb, int alpha)
{
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha);
}

// 0 % transparent is opaque, 100 % invisible.
int AlphaOf(int transparency)
{
    // Integer arithmetic: a transparency of 40 gives 255 - 10200 / 100 = 153.
    return 255 - transparency * 255 / 100;
}

// Truncation that ignores the last bits of floating-point noise: sin(30°) * 10 must give 5,
// not 4.
int SteadyTrunc(double value)
{
    // The 1e-9 nudge points away from zero, so a product like 4.9999999999 lands on 5 while
    // -4.9999999999 lands on -5.
    return int(std::trunc(value + (value >= 0.0 ? 1e-9 : -1e-9)));
}

// A resolved font together with the metrics each Update function needs to size its box and place
// baselines.
struct STextFont
{
    QFont font;
    // The height of one line in device pixels, after the font has been grown for the pixel ratio.
    int lineHeight = 0;
    // Subtracted from a line's bottom to find its baseline.
    int descent = 0;
    double sizeInUse = 0.0; // the record's size times 2.5 plus the hi-DPI growth
    double ratio = 1.0; // the pixel ratio the font was grown for
};

// Fonts are resolved at 96 dpi, the logical resolution Qt gives every screen, so that a batch
// run draws the same sizes whatever display the machine has, or none.
QFont AtLogicalDpi(const QFont &font)
{
    // 3780 dots per metre is the 96 dpi named above; a 1×1 image is enough to serve as the paint
    // device.
    QImage reference(1, 1, QImage::Format_ARGB32_Premultiplied);
    reference.setDotsPerMeterX(3780);
    reference.setDotsPerMeterY(3780);
    return QFont(font, &reference);
}

std::optional<STextFont> MakeFont(const QString &family, double size, bool bold, bool italic,
    bool underline, bool strikeOut, double pixelRatio)
{
    if (!std::isfinite(size))
        return std::nullopt;
    // The sign of the record's size is ignored. A size of 10 becomes 25 points, and any size that
    // maps to 12001 points or more is refused.
    const double pointSize = std::abs(size) * 2.5;
    if (pointSize < 1.0 || pointSize >= MaximumPointSize + 1.0)
        return std::nullopt;
    // The point count is truncated, so 25.9 points are drawn at 25.
    const int points = int(pointSize);

    QFont font(family);
    font.setPointSize(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    // The font is re-resolved against the 96 dpi device before any metrics are taken, so the
    // growth loop below starts from the same height on every machine.
    font = AtLogicalDpi(font);

    STextFont result;
    int grown = points;
    // A ratio of 1 or less (or a non-finite one) leaves the font at its record size and ratio at
    // 1.0.
    if (std::isfinite(pixelRatio) && pixelRatio > 1.0) {
        result.ratio = pixelRatio;
        // The target is the 96 dpi line height multiplied by the ratio: at ratio 2, a 30-pixel
        // line should reach 60.
        const double wanted = QFontMetrics(font).height() * pixelRatio;
        // A font that stops growing (a bitmap face) must not keep the loop going.
        const int limit = int(std::min(double(MaximumPointSize), points * pixelRatio * 2.0 + 8));
        // The font grows one point at a time. For 25 points at ratio 2 the cap is min(12000, 25 ×
        // 2 × 2 + 8) = 108 points.
        while (QFontMetrics(font).height() < wanted && grown < limit)
            font.setPointSize(++grown);
    }
    const QFontMetrics metrics(font);
    result.font = font;
    result.lineHeight = metrics.height();
    result.descent = metrics.descent();
    // Only the growth in whole points is added. This value decides in TextPen whether the outline
    // is drawn, so a larger pixel ratio can switch it on.
    result.sizeInUse = pointSize + (grown - points);
    return result;
}

// Italic glyphs lean past their advance; the box is widened by 5 % to keep them whole.
int TextWidth(const STextFont &font, const QString &text)
{
    const int width = QFontMetrics(font.font).horizontalAdvance(text);
    // The result is truncated: a 100-pixel italic advance becomes 105, and 19 becomes 19.
    return font.font.italic() ? int(width * 0.05 + width) : width;
}

// Comment and Watermark-Text: a solid fill, and from 17 points on a half-transparent outline
// in a colour that contrasts with the fill.
QPen TextPen(const STextFont &font, QRgb colour, int alpha)
{
    // 17 points corresponds to a record size of 6.8 at ratio 1. Below it, the pen is the fill
    // colour itself, one pixel wide.
    if (font.sizeInUse < 17.0)
        return QPen(WithAlpha(colour, alpha), 1);
    // The sum of the three channels decides: black through a dark grey (channel sum at most 193)
    // gets a white outline, and anything lighter gets a black one.
    const bool dark = qRed(colour) + qGreen(colour) + qBlue(colour) <= 193;
    const QRgb contrast = dark ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    return QPen(WithAlpha(contrast, alpha / 2), 1);
}

QImage TransparentImage(int width, int height)
{
    // A zero or negative size gives a null image. QImage also returns null when it cannot
    // allocate, and callers report that as too large.
    if (width < 1 || height < 1)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

void DrawPath(QImage &image, const QPainterPath &glyphs, const QBrush &brush, const QPen &pen,
    double opacity = 1.0)
{
    // The glyph path is copied because its fill rule is changed before drawing.
    QPainterPath path = glyphs;
    path.setFillRule(Qt::WindingFill);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity);
    painter.setBrush(brush);
    painter.setPen(pen);
    // With the winding rule, simplified() merges overlapping glyph contours into one outline, so
    // the pen strokes only the outer edges where glyphs, underline or strike-out overlap.
    painter.drawPath(path.simplified());
}

QImage Scaled(const QImage &image, double scale)
{
    // A scale of exactly 1 returns the same image unchanged; there is no resampling.
    if (scale == 1.0 || image.isNull())
        return image;
    // Each side is truncated and kept at least 1 pixel, so a tiny scale still yields a drawable
    // image.
    const int width = std::max(1, int(image.width() * scale));
    const int height = std::max(1, int(image.height() * scale));
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Rotated(const QImage &image, int degrees)
{
    // Whole turns, including -360 and 720, are skipped. Any other angle gives a larger canvas that
    // holds the turned corners.
    if (degrees % 360 == 0 || image.isNull())
        return image;
    return image.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
}

// Sizes leave the functions in the caller's logical pixels.
int Logical(int pixels, double ratio)
{
    // Truncates: 301 device pixels at ratio 2 become 150 logical pixels.
    return int(pixels / ratio);
}

bool ValidScale(double scale)
{
    // NaN, zero and negative scales are refused before any size is multiplied by them.
    return std::isfinite(scale) && scale > 0.0;
}

// Replaces every keyword in one pass, so a value that itself holds a keyword (a file named
// "[Path].jpg", an EXIF artist text) is stamped as it is and never expanded further.
QString ReplaceKeywords(const QString &text, const QList<std::pair<QString, QString>> &keywords)
{
    // The output is built character by character from the input only, so expanded values are never
    // rescanned.
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        bool replaced = false;
        // Only a '[' can start a keyword. Any other character, or a '[' that starts none, is
        // copied as it is.
        if (text[at] == QLatin1Char('[')) {
            // The first list entry that matches wins, so if one keyword were a prefix of another,
            // the order of the list would decide.
            for (const auto &[keyword, value] : keywords) {
                if (QStringView(text).mid(at).startsWith(keyword)) {
                    result += value;
                    at += keyword.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            result += text[at++];
    }
    return result;
}

QString DotsPerInchText(double resolution, qint32 unit)
{
    // Six significant digits in 'g' form, so a whole number prints with no decimal point.
    return QString::number(unit == 2 ? resolution * 2.54 : resolution, 'g', 6);
}

// The process-wide cache of the last sequential-text file. Every batch worker and preview
// thread reads it; `lock` guards `path` and `lines`.
struct SSequentialTexts
{
    QMutex lock;
    QString path;
    QStringList lines;
};

SSequentialTexts &SequentialTexts()
{
    // A function-local static is created once, on first use, and is thread-safe under C++11.
    static SSequentialTexts texts;
    return texts;
}

// Line (number modulo the line count) of the file; false when it cannot be read.
bool SequentialText(const QString &path, int number, QString &text)
{
    SSequentialTexts &cache = SequentialTexts();
    const QMutexLocker locker(&cache.lock);
    // The file is read again only when a different path is asked for or nothing is held. A file
    // edited in place under the same path keeps its old lines.
    if (cache.path != path || cache.lines.isEmpty()) {
        LogMessage(WatermarkTag, QStringLiteral("Load text file with sequential texts"));
        QFile file(path);
        // The lock stays held through the read, so other threads asking for a line wait rather
        // than load the same file twice. A failed open leaves the previous cache in place.
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        // Text mode drops the CR of CR LF lines; the decoder drops a leading byte-order mark.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString whole = decoder.decode(file.readAll());
        // Splitting never yields an empty list (an empty file gives one empty line), so the modulo
        // below cannot divide by zero. A trailing newline adds a final empty line.
        cache.lines = whole.split(QLatin1Char('\n'));
        cache.path = path;
    }
    const qsizetype count = cache.lines.size();
    qsizetype index = number % count;
    if (index < 0)
        index += count;
    text = cache.lines[index];
    return true;
}

// A moment kept as a wall-clock time: EXIF dates carry no zone, and corrections must move
// the clock by whole hours and days even across a daylight-saving change.
QDateTime WallClock(const QDateTime &local)
{
    // The local date and time are kept and only relabelled as UTC, so later addSecs works on plain
    // clock arithmetic with no zone rules.
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

// The EXIF "YYYY:MM:DD HH:MM:SS" text as a moment; invalid when a part is missing or no
// number, out of range, or names no real day (31 February).
QDateTime ExifMoment(const QString &exifDate)
{
    const SExifDate read = ReadExifDate(exifDate);
    if (!read.complete || !read.InRange())
        return QDateTime();
    const QDate date(read.year, read.month, read.day);
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, QTime(read.hour, read.minute, read.second), Qt::UTC);
}

// Reads one fixed-width field of the correction text. A field that is missing or not a number
// counts as 0, so a short or empty correction changes nothing.
int OffsetPart(const QString &offset, qsizetype position, qsizetype length)
{
    bool ok = false;
    // QString::toInt accepts a leading sign, so each field may move the clock backwards.
    const int value = offset.mid(position, length).toInt(&ok);
    return ok ? value : 0;
}

QString DatePart(const QDate &date, int layout, int separator)
{
    static const char *const monthNames[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    // Layouts 0 to 5 use English month abbreviations, and 6 to 11 use two-digit month numbers; odd
    // layouts take the two-digit year below.
    const QString month = layout < 6 ? QString::fromLatin1(monthNames[date.month() - 1])
                                     : QString::asprintf("%02d", date.month());
    const QString day = QString::asprintf("%02d", date.day());
    // Two-digit years are the year within its century, never negative or three digits.
    const QString year = layout % 2 == 1
        ? QString::asprintf("%02d", (date.year() % 100 + 100) % 100)
        : QString::asprintf("%04d", date.year());

    // Separator 4 in the month-first layouts gives the form "month day, year", with a space and a
    // comma. In the other layouts it is a plain comma.
    if (separator == 4 && (layout == 0 || layout == 1 || layout == 6 || layout == 7))
        return month + QLatin1Char(' ') + day + QStringLiteral(", ") + year;

    // The static_assert keeps this table the same length as the choice list, so a separator that
    // ChoiceOf has clamped always indexes inside it.
    static constexpr char separators[] = { ' ', '-', '/', '.', ',' };
    static_assert(std::size(separators) == size_t(DateSlot::SeparatorChoice.count));
    const QChar c = QLatin1Char(separators[separator]);
    // Layout modulo 6 picks the order: 0–1 month-day-year, 2–3 day-month-year, 4–5 year-month-day.
    switch (layout % 6) {
    case 0:
    case 1:
        return month + c + day + c + year;
    case 2:
    case 3:
        return day + c + month + c + year;
    default:
        return year + c + month + c + day;
    }
}

QString TimePart(const QTime &time, int layout)
{
    // Layouts 0 and 1 are 12-hour and 2 and 3 are 24-hour; odd layouts add seconds.
    const bool twelveHour = layout == 0 || layout == 1;
    // On the 12-hour clock, hour 0 shows as 12 AM and hour 13 as 01 PM.
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    QString text = QString::asprintf("%02d:%02d", hour, time.minute());
    if (layout == 1 || layout == 3)
        text += QString::asprintf(":%02d", time.second());
    if (twelveHour)
        text += time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM");
    return text;
}

// The Date's fill: the texture image (kept in the filters' side-image cache) as a brush
// pattern.
bool TextureBrush(QBrush &brush, const QString &path, CImageFilters &filters)
{
    // The cache key combines the reader kind with the path, so the same file read for another
    // purpose is a separate entry.
    const SSideImageKey key { ESideImageReader::Texture, path };
    Magick::Image texture;
    // The cache is checked before the empty-path test, so an entry kept under an empty path would
    // still be used.
    if (!filters.sideImages->Find(key, texture)) {
        if (path.isEmpty())
            return Fail(DateTag, QStringLiteral("No texture image was chosen"));
        // The engine's own reader: it refuses unknown formats, decompression bombs and file
        // names that ImageMagick would interpret.
        CImageManager reader;
        // Counts each real decode; cache hits are not counted.
        CountSideImageDecode();
        if (!reader.Read(path))
            return Fail(DateTag, QStringLiteral("The texture image cannot be read: ") + path);
        // The decoded image is kept before the type change below, so the cache holds it as read.
        filters.sideImages->Keep(key, reader.image);
        texture = reader.image;
    }
    // Forcing a true-colour type with an alpha channel gives the conversion an alpha plane to
    // carry over.
    texture.type(Magick::TrueColorMatteType);
    const QImage pattern = MagickToQImage(texture);
    if (pattern.isNull())
        return Fail(DateTag, QStringLiteral("The texture image cannot be converted: ") + path);
    brush = QBrush(pattern);
    return true;
}

} // namespace

// The path is stored before SplitSourcePath runs, so that call sees the new path rather than the
// previous photo's.
void SetSourcePath(CImageFilters &filters, const QString &sourcePath)
{
    filters.sourcePath = sourcePath;
    filters.SplitSourcePath();
}

// In comments, [Path] stamps filters.folder; the watermark's [Path] stamps the full source path
// instead.
QString ExpandCommentKeywords(const QString &text, const CImageFilters &filters)
{
    return ReplaceKeywords(text,
        {
            { QStringLiteral("[Filename]"), filters.baseName },
            { QStringLiteral("[Ext]"), filters.extension },
            { QStringLiteral("[Folder]"), filters.folderName },
            { QStringLiteral("[Path]"), QDir::toNativeSeparators(filters.folder) },
        });
}

// The symbol keywords are fixed characters (©, ®, ™, ℠). The rest come from the current photo's
// path and its image properties, so keyword expansion depends on the properties having been filled
// for this photo.
QString ExpandWatermarkKeywords(const QString &text, const CImageFilters &filters)
{
    const SImageProperties &photo = filters.properties;
    return ReplaceKeywords(text,
        {
            { QStringLiteral("[Copyright]"), QString(QChar(0x00A9)) },
            { QStringLiteral("[Registered]"), QString(QChar(0x00AE)) },
            { QStringLiteral("[Trademark]"), QString(QChar(0x2122)) },
            { QStringLiteral("[Servicemark]"), QString(QChar(0x2120)) },
            { QStringLiteral("[Filename]"), filters.baseName },
            { QStringLiteral("[Ext]"), filters.extension },
            { QStringLiteral("[Folder]"), filters.folderName },
            { QStringLiteral("[Path]"), QDir::toNativeSeparators(filters.sourcePath) },
            { QStringLiteral("[OriginArtist]"), photo.Artist },
            { QStringLiteral("[OriginCopyright]"), photo.Copyright },
            { QStringLiteral("[OriginDate]"), photo.DateTimeOriginal },
            { QStringLiteral("[ImageDimensions]"),
                QString::number(photo.Width) + QStringLiteral(" x ")
                    + QString::number(photo.Height) },
            { QStringLiteral("[ImageResolution]"),
                DotsPerInchText(photo.XResolution, photo.ResolutionUnit) + QStringLiteral(" dpi x ")
                    + DotsPerInchText(photo.YResolution, photo.ResolutionUnit)
                    + QStringLiteral(" dpi") },
            { QStringLiteral("[CameraMaker]"), photo.Make },
            { QStringLiteral("[CameraModel]"), photo.Model },
            { QStringLiteral("[CameraFstop]"), photo.Aperture },
            { QStringLiteral("[CameraExposure]"), photo.Exposure },
            { QStringLiteral("[CameraISO]"), photo.ISO },
            { QStringLiteral("[CameraFocalLength]"), photo.FocalLength },
            { QStringLiteral("[CameraFlash]"), photo.Flash },
            { QStringLiteral("[GPSLatitude]"), photo.GPSLatitude },
            { QStringLiteral("[GPSLongitude]"), photo.GPSLongitude },
            { QStringLiteral("[GPSAltitude]"), photo.GPSAltitude },
        });
}

// Anchors 0–8 form a 3×3 grid read row by row: anchor % 3 is the column and anchor / 3 is the row.
// Any other value returns false and leaves rect untouched.
bool GetAnchorRect(QRect &rect, int anchor, double photoWidth, double photoHeight, double marginX,
    double marginY, double width, double height)
{
    if (anchor < 0 || anchor > 8)
        return false;
    double x = marginX;
    // A left or top anchor moves inward by the margin. A centred anchor shifts by the margin, with
    // positive values moving right or down. A right or bottom anchor moves inward from the far
    // edge.
    if (anchor % 3 == 1)
        x = (photoWidth - width) * 0.5 + marginX;
    else if (anchor % 3 == 2)
        x = photoWidth - width - marginX;
    double y = marginY;
    if (anchor / 3 == 1)
        y = (photoHeight - height) * 0.5 + marginY;
    else if (anchor / 3 == 2)
        y = photoHeight - height - marginY;
    // Example: anchor 8 on a 1000×800 photo with margins 10 and a 200×50 box gives x = 790 and y =
    // 740. Every value is truncated toward zero.
    rect = QRect(int(std::trunc(x)), int(std::trunc(y)), int(width), int(height));
    return true;
}

// Produces the date stamp text. The moment comes from the EXIF date, from the file's modification
// time, or from now, then the correction is applied and the date and time parts are joined.
bool FormatDate(QString &text, const QString &sourcePath, const QString &exifDate, int shown,
    int dateLayout, int timeLayout, int separator, const QString &offset, const QDateTime &now,
    const std::optional<QDateTime> &fileModified)
{
    text.clear();
    // Out-of-range choices make the call fail, except the separator, which is clamped to its
    // fallback.
    if (shown < 0 || shown > 5 || dateLayout < 0 || dateLayout > 11 || timeLayout < 0
        || timeLayout > 3)
        return false;
    separator
        = ChoiceOf(separator, DateSlot::SeparatorChoice.count, DateSlot::SeparatorChoice.fallback);

    QDateTime moment;
    // Choices 0–2 date the photo (EXIF first, file time when the EXIF text gives no valid moment);
    // 3–5 stamp the present time.
    if (shown <= 2) {
        moment = ExifMoment(exifDate);
        if (!moment.isValid()) {
            // A caller that already knows the modification time passes it in, and no file is read
            // for it.
            const QDateTime modified
                = fileModified ? *fileModified : QFileInfo(sourcePath).lastModified();
            if (!modified.isValid())
                return false;
            moment = WallClock(modified);
        }
    } else {
        // Tests pass a fixed `now`; an invalid one falls back to the system clock.
        moment = WallClock(now.isValid() ? now : QDateTime::currentDateTime());
    }

    // Field layout of the correction: years in characters 0–4, then months, days, hours, minutes
    // and seconds in 3-character fields starting at 5, 8, 12, 15 and 18.
    const int hours = OffsetPart(offset, 12, 3);
    const int minutes = OffsetPart(offset, 15, 3);
    const int seconds = OffsetPart(offset, 18, 3);
    // The order matters. Years and months go first, and Qt clamps their day to the month's length
    // (adding one month to the 31st of a 30-day month's predecessor lands on the 30th); days and
    // the time shift follow.
    moment = moment.addYears(OffsetPart(offset, 0, 5))
                 .addMonths(OffsetPart(offset, 5, 3))
                 .addDays(OffsetPart(offset, 8, 3))
                 .addSecs((qint64(hours) * 60 + minutes) * 60 + seconds);
    // A correction that moves the moment before year 1 is refused.
    if (!moment.isValid() || moment.date().year() < 1)
        return false;

    const QString date = DatePart(moment.date(), dateLayout, separator);
    const QString time = TimePart(moment.time(), timeLayout);
    // Choice modulo 3 picks the parts: 0 gives date and time, 1 the date alone, 2 the time alone.
    switch (shown % 3) {
    case 0:
        text = date + QLatin1Char(' ') + time;
        break;
    case 1:
        text = date;
        break;
    default:
        text = time;
        break;
    }
    return true;
}

// Renders the comment at device resolution and sets rect to where it goes in logical photo pixels,
// shifted by the caller's offset. Margins are percentages of the photo's width and height.
bool UpdateComment(QImage &image, QRect &rect, const SFilterRecord &record,
    const CImageFilters &filters, int photoWidth, int photoHeight, double scale, int offsetX,
    int offsetY, double pixelRatio)
{
    image = QImage();
    rect = QRect();
    const auto &value = record.numbers;
    // The anchor comes through ChoiceOf, so an out-of-range placement is clamped by that function
    // rather than refused by GetAnchorRect.
    const int anchor = ChoiceOf(record, CommentSlot::PlacementChoice);
    if (!InRange(value[CommentSlot::DeltaX], -100.0, 100.0)
        || !InRange(value[CommentSlot::DeltaY], -100.0, 100.0))
        return Fail(CommentTag, QStringLiteral("A margin is outside -100 to 100 percent"));
    // The alpha byte is ignored: the transparency slot says how opaque the text is.
    const QRgb colour = ParameterToColor(value[CommentSlot::TextColor]);
    const std::optional<int> transparency = WholeIn(value[CommentSlot::Transparency], 0, 100);
    if (!transparency)
        return Fail(CommentTag, QStringLiteral("The transparency is outside 0 to 100"));
    if (!ValidScale(scale))
        return Fail(CommentTag, QStringLiteral("The scale is not positive"));
    const std::optional<STextFont> font
        = MakeFont(record.texts[CommentSlot::FontFamily], value[CommentSlot::FontSize],
            IsOn(value[CommentSlot::Bold]), IsOn(value[CommentSlot::Italic]),
            IsOn(value[CommentSlot::Underline]), IsOn(value[CommentSlot::StrikeOut]), pixelRatio);
    if (!font)
        return Fail(CommentTag, QStringLiteral("The font size is outside what can be drawn"));
    using EAlignment = CommentSlot::EAlignment;
    const EAlignment alignment = ChoiceAs<EAlignment>(record, CommentSlot::AlignmentChoice);

    // Keywords are expanded before the text is split, so a value holding a newline adds a line.
    const QStringList lines
        = ExpandCommentKeywords(record.texts[CommentSlot::Text], filters).split(QLatin1Char('\n'));
    QList<int> widths;
    int boxWidth = 0;
    for (const QString &line : lines) {
        widths.append(TextWidth(*font, line));
        boxWidth = std::max(boxWidth, widths.last());
    }
    // Every line, empty ones included, takes one full line height.
    const int boxHeight = font->lineHeight * int(lines.size());

    // The box is measured at the grown font and divided back by its ratio, so rect stays in the
    // caller's logical pixels whatever the screen.
    const int width = Logical(boxWidth, font->ratio);
    const int height = Logical(boxHeight, font->ratio);
    // Example: a 20 % DeltaX on a 1000-pixel-wide photo is a 200-pixel margin.
    if (!GetAnchorRect(rect, anchor, photoWidth, photoHeight,
            photoWidth * value[CommentSlot::DeltaX] / 100.0,
            photoHeight * value[CommentSlot::DeltaY] / 100.0, width * scale, height * scale))
        return false;
    // rect is set before the empty check below, so an empty comment still reports where it would
    // sit.
    rect.translate(offsetX, offsetY);
    // A zero width means every line measured nothing; true is returned with a null image.
    if (boxWidth == 0)
        return true; // nothing to draw

    image = TransparentImage(boxWidth, boxHeight);
    if (image.isNull())
        return Fail(CommentTag, QStringLiteral("The text is too large to draw"));
    QPainterPath glyphs;
    // Each line is aligned inside the widest line's width. Centring uses integer halves, so odd
    // leftovers drop to the left.
    for (qsizetype index = 0; index < lines.size(); ++index) {
        int x = 0;
        if (alignment == EAlignment::Centre)
            x = (boxWidth - widths[index]) / 2;
        else if (alignment == EAlignment::Right)
            x = boxWidth - widths[index];
        const int baseLine = int(index + 1) * font->lineHeight - font->descent;
        glyphs.addText(x, baseLine, font->font, lines[index]);
    }
    // The same alpha is used for the fill and, halved, for the contrast outline in TextPen.
    const int alpha = AlphaOf(*transparency);
    DrawPath(image, glyphs, QBrush(WithAlpha(colour, alpha)), TextPen(*font, colour, alpha));
    // Scaling happens after painting, so the image's device size matches rect's logical size times
    // the ratio.
    image = Scaled(image, scale);
    // The ratio tells Qt to draw the image at its logical size, matching rect.
    image.setDevicePixelRatio(font->ratio);
    return true;
}

// Renders one line of watermark text. textRect is the unrotated placement, and rect is the
// placement of the image as finally drawn. Margins are in photo pixels times scale rather than
// percentages.
bool UpdateWatermarkText(QImage &image, QRect &rect, QRect &textRect, int &textWidth,
    int &textHeight, const SFilterRecord &record, int sequenceNumber, const CImageFilters &filters,
    int photoWidth, int photoHeight, double scale, bool rotate, double pixelRatio)
{
    LogMessage(WatermarkTag);
    image = QImage();
    rect = textRect = QRect();
    textWidth = textHeight = 0;
    const auto &value = record.numbers;
    const int anchor = ChoiceOf(record, WatermarkTextSlot::PlacementChoice);
    // The margins must be whole pixels from -30000 to 30000, truncated toward zero.
    const std::optional<int> marginX = WholeIn(value[WatermarkTextSlot::DeltaX], -30000, 30000);
    const std::optional<int> marginY = WholeIn(value[WatermarkTextSlot::DeltaY], -30000, 30000);
    if (!marginX || !marginY)
        return Fail(WatermarkTag, QStringLiteral("A margin is outside -30000 to 30000 pixels"));
    const QRgb colour = ParameterToColor(value[WatermarkTextSlot::TextColor]);
    const std::optional<int> transparency = WholeIn(value[WatermarkTextSlot::Transparency], 0, 100);
    if (!transparency)
        return Fail(WatermarkTag, QStringLiteral("The transparency is outside 0 to 100"));
    const std::optional<int> rotation = WholeIn(value[WatermarkTextSlot::Rotation], 0, 359);
    if (!rotation)
        return Fail(WatermarkTag, QStringLiteral("The rotation is outside 0 to 359 degrees"));
    if (!ValidScale(scale))
        return Fail(WatermarkTag, QStringLiteral("The scale is not positive"));
    const std::optional<STextFont> font = MakeFont(record.texts[WatermarkTextSlot::FontFamily],
        value[WatermarkTextSlot::FontSize], IsOn(value[WatermarkTextSlot::Bold]),
        IsOn(value[WatermarkTextSlot::Italic]), IsOn(value[WatermarkTextSlot::Underline]),
        IsOn(value[WatermarkTextSlot::StrikeOut]), pixelRatio);
    if (!font)
        return Fail(WatermarkTag, QStringLiteral("The font size is outside what can be drawn"));

    QString text = record.texts[WatermarkTextSlot::Text];
    // With the file option on, the record's own text is replaced by the line picked by
    // sequenceNumber, and keywords are then expanded in that line.
    if (IsOn(value[WatermarkTextSlot::TextFromFile])
        && !SequentialText(record.texts[WatermarkTextSlot::TextFilePath], sequenceNumber, text)) {
        return Fail(WatermarkTag,
            QStringLiteral("The text file cannot be read: ")
                + record.texts[WatermarkTextSlot::TextFilePath]);
    }
    text = ExpandWatermarkKeywords(text, filters);

    // The box is a single line; newlines are not split here.
    const int boxWidth = TextWidth(*font, text);
    const int boxHeight = font->lineHeight;
    // Logical sizes are multiplied by scale so the placement matches the image after Scaled below.
    const double width = Logical(boxWidth, font->ratio) * scale;
    const double height = Logical(boxHeight, font->ratio) * scale;
    if (!GetAnchorRect(textRect, anchor, photoWidth, photoHeight, *marginX * scale,
            *marginY * scale, width, height))
        return false;
    // textWidth and textHeight come from the truncated rectangle, so they are whole logical
    // pixels.
    textWidth = textRect.width();
    textHeight = textRect.height();
    // Without rotation, the two rectangles are the same.
    rect = textRect;
    // rect and textRect are already set, so an empty line still reports its placement.
    if (boxWidth == 0)
        return true; // an empty text (an empty line of the text file) draws nothing

    image = TransparentImage(boxWidth, boxHeight);
    if (image.isNull())
        return Fail(WatermarkTag, QStringLiteral("The text is too large to draw"));
    QPainterPath glyphs;
    // The baseline is one line height minus the descent, from the top of the box.
    glyphs.addText(0, font->lineHeight - font->descent, font->font, text);
    const int alpha = AlphaOf(*transparency);
    DrawPath(image, glyphs, QBrush(WithAlpha(colour, alpha)), TextPen(*font, colour, alpha));
    image = Scaled(image, scale);

    // The rotation is applied only when the caller asks for it. Otherwise the angle is still
    // checked but has no effect.
    if (rotate && *rotation != 0) {
        image = Rotated(image, *rotation);
        // The image is already scaled here, so its device size is only divided by the ratio.
        // Placing the larger turned canvas at the same anchor moves its corner away from
        // textRect's.
        if (!GetAnchorRect(rect, anchor, photoWidth, photoHeight, *marginX * scale,
                *marginY * scale, Logical(image.width(), font->ratio),
                Logical(image.height(), font->ratio)))
            return false;
    }
    image.setDevicePixelRatio(font->ratio);
    return true;
}

// Renders the date stamp in a fixed order: box and text, then rotation, blur, drop shadow and
// scaling. Placement is computed last from the final image, so any growth from rotation or shadow
// is part of the anchored size.
bool UpdateDate(QImage &image, QRect &rect, const QString &exifDate, const SFilterRecord &record,
    CImageFilters &filters, int photoWidth, int photoHeight, double scale, int offsetX, int offsetY,
    double pixelRatio)
{
    image = QImage();
    rect = QRect();
    const auto &value = record.numbers;
    // All choices pass through ChoiceOf, so FormatDate's range checks only fail if those choice
    // lists allow values beyond its ranges.
    const int shown = ChoiceOf(record, DateSlot::ShownChoice);
    const int dateLayout = ChoiceOf(record, DateSlot::DateLayoutChoice);
    const int timeLayout = ChoiceOf(record, DateSlot::TimeLayoutChoice);
    const int separator = ChoiceOf(record, DateSlot::SeparatorChoice);
    const int anchor = ChoiceOf(record, DateSlot::PlacementChoice);
    const std::optional<int> transparency = WholeIn(value[DateSlot::Transparency], 0, 100);
    if (!transparency)
        return Fail(DateTag, QStringLiteral("The transparency is outside 0 to 100"));
    if (!InRange(value[DateSlot::DeltaX], -100.0, 100.0)
        || !InRange(value[DateSlot::DeltaY], -100.0, 100.0))
        return Fail(DateTag, QStringLiteral("A margin is outside -100 to 100 percent"));
    const std::optional<int> rotation = WholeIn(value[DateSlot::Rotation], 0, 359);
    if (!rotation)
        return Fail(DateTag, QStringLiteral("The rotation is outside 0 to 359 degrees"));
    const std::optional<int> blur = WholeIn(value[DateSlot::Blur], 0, 10);
    if (!blur)
        return Fail(DateTag, QStringLiteral("The blur is outside 0 to 10"));
    if (!ValidScale(scale))
        return Fail(DateTag, QStringLiteral("The scale is not positive"));

    // The stroke, shadow and box values are checked only when their feature is on, so an unused
    // feature with out-of-range numbers does not fail the date.
    const bool textured = IsOn(value[DateSlot::UseTexture]);
    const QRgb colour = ParameterToColor(value[DateSlot::TextColor]); // a texture takes its place

    const bool outlined = IsOn(value[DateSlot::UseStroke]);
    const QRgb outlineColour = ParameterToColor(value[DateSlot::StrokeColor]);
    std::optional<int> outlineTransparency = WholeIn(value[DateSlot::StrokeTransparency], 0, 100);
    std::optional<int> outlineWidth = WholeIn(value[DateSlot::StrokeWidth], 0, 30000);
    if (outlined && (!outlineTransparency || !outlineWidth))
        return Fail(DateTag, QStringLiteral("A stroke value is outside what the page offers"));

    const bool shadowed = IsOn(value[DateSlot::UseShadow]);
    const QRgb shadowColour = ParameterToColor(value[DateSlot::ShadowColor]);
    std::optional<int> shadowTransparency = WholeIn(value[DateSlot::ShadowTransparency], 0, 100);
    std::optional<int> shadowDistance = WholeIn(value[DateSlot::ShadowDistance], 0, 99);
    std::optional<int> shadowAngle = WholeIn(value[DateSlot::ShadowAngle], 0, 359);
    std::optional<int> shadowBlur = WholeIn(value[DateSlot::ShadowBlur], 0, 10);
    if (shadowed && (!shadowTransparency || !shadowDistance || !shadowAngle || !shadowBlur))
        return Fail(DateTag, QStringLiteral("A shadow value is outside what the page offers"));

    const bool boxed = IsOn(value[DateSlot::UseBox]);
    const QRgb boxColour = ParameterToColor(value[DateSlot::BoxColor]);
    std::optional<int> boxTransparency = WholeIn(value[DateSlot::BoxTransparency], 0, 100);
    std::optional<int> boxMargin = WholeIn(value[DateSlot::BoxMargin], 0, 500);
    if (boxed && (!boxTransparency || !boxMargin))
        return Fail(DateTag, QStringLiteral("A box value is outside what the page offers"));

    const std::optional<STextFont> font = MakeFont(record.texts[DateSlot::FontFamily],
        value[DateSlot::FontSize], IsOn(value[DateSlot::Bold]), IsOn(value[DateSlot::Italic]),
        IsOn(value[DateSlot::Underline]), IsOn(value[DateSlot::StrikeOut]), pixelRatio);
    if (!font)
        return Fail(DateTag, QStringLiteral("The font size is outside what can be drawn"));

    QString text;
    if (!FormatDate(text, filters.sourcePath, exifDate, shown, dateLayout, timeLayout, separator,
            record.texts[DateSlot::Correction], QDateTime(), filters.sourceModified))
        return Fail(DateTag, QStringLiteral("No date can be formed for ") + filters.sourcePath);

    // The brush carries transparency as colour alpha. A texture pattern has no such alpha, so
    // opacity carries it instead: transparency 25 gives 0.75.
    QBrush brush(WithAlpha(colour, AlphaOf(*transparency)));
    double opacity = 1.0;
    if (textured) {
        if (!TextureBrush(brush, record.texts[DateSlot::TexturePath], filters))
            return false;
        opacity = (100 - *transparency) / 100.0;
    }
    // A stroke width of 0 passes the check but draws no outline.
    QPen pen(Qt::NoPen);
    if (outlined && *outlineWidth >= 1)
        pen = QPen(WithAlpha(outlineColour, AlphaOf(*outlineTransparency)), *outlineWidth);

    const int textWidth = TextWidth(*font, text);
    const int textHeight = font->lineHeight;
    // The box margin is a percentage of the text size: text of 200×40 with margin 20 gives 40×8
    // pixels of padding, and the text starts at (20, 4).
    const int padX = boxed ? textWidth * *boxMargin / 100 : 0;
    const int padY = boxed ? textHeight * *boxMargin / 100 : 0;
    image = TransparentImage(textWidth + padX, textHeight + padY);
    if (image.isNull())
        return Fail(DateTag, QStringLiteral("The text is too large to draw"));
    // Filling the box replaces the transparent background before the glyphs are drawn on it.
    if (boxed)
        image.fill(WithAlpha(boxColour, AlphaOf(*boxTransparency)));

    QPainterPath glyphs;
    // QPointF keeps the half padding exact when the padding is odd.
    glyphs.addText(
        QPointF(padX * 0.5, padY * 0.5 + font->lineHeight - font->descent), font->font, text);
    DrawPath(image, glyphs, brush, pen, opacity);

    image = Rotated(image, *rotation);
    // The 0–10 blur becomes a radius through ×18/11, truncated: 10 gives 16 and 1 gives 1. A blur
    // of 0 leaves the pixels as they are.
    image = BlurImage(image, int(*blur * 18 / 11.0));
    LogMessage(DateTag,
        QStringLiteral("Param[26]: Shadow Blur = ") + QString::number(value[DateSlot::ShadowBlur]));
    if (shadowed) {
        // The shadow offset is relative to the image size: a 300×100 image gives a reference of
        // 40, and a distance of 50 becomes 25 % of it, that is 10 pixels.
        const int referenceLength = int((image.width() + image.height()) / 10.0);
        image = AddDropShadow(image, true, shadowColour, *shadowTransparency, *shadowDistance / 2,
            referenceLength, *shadowAngle, *shadowBlur);
    }
    // Scaling comes after the shadow, so the shadow's offset and blur scale with the text.
    image = Scaled(image, scale);

    // Margins are percentages of the photo, as in the comment. The image size is already scaled,
    // so it is only divided by the ratio.
    if (!GetAnchorRect(rect, anchor, photoWidth, photoHeight,
            photoWidth * value[DateSlot::DeltaX] / 100.0,
            photoHeight * value[DateSlot::DeltaY] / 100.0, Logical(image.width(), font->ratio),
            Logical(image.height(), font->ratio)))
        return false;
    rect.translate(offsetX, offsetY);
    image.setDevicePixelRatio(font->ratio);
    return true;
}

// Copies a Qt image into an ImageMagick image. A null input gives a default-constructed Magick
// image.
Magick::Image PixmapToImage(const QImage &image)
{
    if (image.isNull())
        return Magick::Image();
    // The non-premultiplied format hands ImageMagick straight colour values next to their alpha.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    // ARGB32 pixels are 32-bit words: little-endian memory holds them as B, G, R, A. Rows of
    // 32-bit pixels have no padding, so the whole image goes in one import.
    const char *map = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
    Magick::Image result;
    // CharPixel reads one byte per channel in the order given by the map.
    result.read(
        size_t(plain.width()), size_t(plain.height()), map, Magick::CharPixel, plain.constBits());
    return result;
}

// Smooths an image with a recursive exponential filter run forward and backward along both axes,
// so the blur spreads evenly in all four directions. The result is premultiplied even when the
// radius is 0, so callers always get the same format back.
QImage BlurImage(const QImage &image, int radius)
{
    // Working on premultiplied pixels blurs colour and coverage together, so transparent edges do
    // not bleed in a hidden colour.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0 || result.isNull())
        return result;
    static const int alphas[] = { 14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2 };
    // The radius picks the weight of each new pixel in sixteenths: radius 1 takes 14/16, and any
    // radius above 17 takes 1/16, the strongest smoothing.
    const int alpha = radius <= 17 ? alphas[radius - 1] : 1;

    // One pass along `count` pixels from `first`, `step` bytes apart, on all four channels,
    // with 4 bits of fixed-point fraction.
    const auto pass = [alpha](uchar *first, int count, qsizetype step) {
        // The running sums hold the value times 16. Seeding them with the first pixel keeps the
        // edge from fading toward zero.
        int accumulator[4];
        for (int channel = 0; channel < 4; ++channel)
            accumulator[channel] = first[channel] * 16;
        for (int index = 1; index < count; ++index) {
            uchar *pixel = first + index * step;
            for (int channel = 0; channel < 4; ++channel) {
                int &sum = accumulator[channel];
                // Each pixel moves the sum toward itself by alpha/16 of the difference. The
                // division truncates toward zero, and the pixel takes the smoothed value.
                sum += (pixel[channel] * 16 - sum) * alpha / 16;
                pixel[channel] = uchar(sum / 16);
            }
        }
    };
    const int width = result.width();
    const int height = result.height();
    const qsizetype line = result.bytesPerLine();
    uchar *bits = result.bits();
    // Down each column, then along each row.
    for (int x = 0; x < width; ++x)
        pass(bits + x * 4, height, line);
    for (int y = 0; y < height; ++y)
        pass(bits + y * line, width, 4);
    // Back up each column and back along each row, using negative steps from the last row and
    // column, which removes the one-way lag of the first two passes.
    for (int x = 0; x < width; ++x)
        pass(bits + (height - 1) * line + x * 4, height, -line);
    for (int y = 0; y < height; ++y)
        pass(bits + y * line + (width - 1) * 4, width, -4);
    return result;
}

// Puts a blurred, coloured copy of the input's shape behind it, offset by distance percent of
// referenceLength in the direction of angle. The canvas grows to hold both.
QImage AddDropShadow(const QImage &input, bool enabled, QRgb colour, int transparency, int distance,
    int referenceLength, int angle, int blur)
{
    // A disabled shadow or a null input returns the input converted to premultiplied format, with
    // nothing added.
    QImage source = input.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!enabled || source.isNull())
        return source;
    // Painted pixel for pixel: a device pixel ratio would make drawImage shrink it.
    source.setDevicePixelRatio(1.0);

    // Example: distance 25 with reference 40 gives a 10-pixel offset; the fraction is truncated.
    const double length = std::trunc(double(distance) * referenceLength / 100.0);
    // From cos and sin, so the direction never hangs on the sign of a rounded tangent.
    const double radians = angle * std::numbers::pi / 180.0;
    // Angle 0 puts the shadow straight below (dx 0, dy 10), and 90 puts it to the left (dx -10, dy
    // 0). SteadyTrunc turns cos 90°'s tiny remainder into 0.
    const int dx = SteadyTrunc(-length * std::sin(radians));
    const int dy = SteadyTrunc(length * std::cos(radians));

    // The shadow is the shadow colour, fully opaque, everywhere; DestinationIn then keeps it only
    // where the source has alpha, at the source's alpha.
    QImage shadow(source.size(), source.format());
    shadow.fill(WithAlpha(colour, 255));
    {
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, source);
    }
    // The same ×18/11 radius mapping as the text blur.
    shadow = BlurImage(shadow, int(blur * 18 / 11.0));

    // If the larger canvas cannot be made, the unshadowed source is returned rather than a
    // failure.
    QImage result = TransparentImage(source.width() + std::abs(dx), source.height() + std::abs(dy));
    if (result.isNull())
        return source;
    QPainter painter(&result);
    // Transparency 40 paints the shadow at 0.6 opacity; the source goes on top at full opacity.
    painter.setOpacity((100 - transparency) / 100.0);
    // Shadow and source are placed max(dx, 0) and max(-dx, 0) from the left edge, so one of them
    // always starts at 0 and they sit exactly dx apart; the same holds for dy.
    painter.drawImage(std::max(dx, 0), std::max(dy, 0), shadow);
    painter.setOpacity(1.0);
    painter.drawImage(std::max(-dx, 0), std::max(-dy, 0), source);
    return result;
}
