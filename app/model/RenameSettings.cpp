/*
 * Turns a rename template into one photo's output file name. GenerateFileName lets a non-template
 * preset overwrite the template and options, cuts off the final extension part and may add or drop
 * a counter suffix. It then walks the template, replacing each bracketed token with the photo's
 * base name, folder name, output extension, counter or date text. Next it recases the name part,
 * applies search and replace, and turns path separators into underscores. The caller fills the
 * photo fields before each call; FormatDate picks the date source for [DateTime], and the helpers
 * above it turn date parts and numbers into text.
 */
#include "RenameSettings.h"

#include "ExifDate.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {

// Enough for any 32-bit counter; a wider request (the dialog allows 1000) adds only zeros.
constexpr int MaxCounterDigits = 10;

// Indexed by month minus one, so month 3 gives "Mar".
const char *const MonthNames[12]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

// These defaults stand when no date source can be used: FormatDate then yields 1900-01-01
// 00:00:00, and the two-digit layouts show the year as 00.
struct SDateParts
{
    int year = 1900;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Takes the fields as the QDateTime holds them; milliseconds are dropped.
SDateParts PartsOf(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return { date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second() };
}

// A part that is missing or no number counts as 0, so a date without its time still counts.
bool ParsePhotoDate(const QString &text, SDateParts &parts)
{
    if (text.isEmpty())
        return false;
    const SExifDate read = ReadExifDate(text);
    // A rejected date leaves parts untouched, and FormatDate falls back to the file's modification
    // time.
    if (!read.InRange())
        return false;
    parts = { read.year, read.month, read.day, read.hour, read.minute, read.second };
    return true;
}

QString DateText(const SDateParts &parts, int dateFormat)
{
    const char *month = MonthNames[parts.month - 1];
    // Two-digit year: 1999 gives 99 and 2024 gives 24.
    const int shortYear = parts.year < 2000 ? parts.year - 1900 : parts.year - 2000;
    const int y = parts.year;
    const int m = parts.month;
    const int d = parts.day;
    // Twelve layouts, six with the month's short name and six with its number; any other number
    // gives no date text. For 2024-03-07, layout 2 gives "07-Mar-2024" and layout 11 gives
    // "24-03-07".
    switch (dateFormat) {
    case 0:
        return QString::asprintf("%s-%02d-%04d", month, d, y);
    case 1:
        return QString::asprintf("%s-%02d-%02d", month, d, shortYear);
    case 2:
        return QString::asprintf("%02d-%s-%04d", d, month, y);
    case 3:
        return QString::asprintf("%02d-%s-%02d", d, month, shortYear);
    case 4:
        return QString::asprintf("%04d-%s-%02d", y, month, d);
    case 5:
        return QString::asprintf("%02d-%s-%02d", shortYear, month, d);
    case 6:
        return QString::asprintf("%02d-%02d-%04d", m, d, y);
    case 7:
        return QString::asprintf("%02d-%02d-%02d", m, d, shortYear);
    case 8:
        return QString::asprintf("%02d-%02d-%04d", d, m, y);
    case 9:
        return QString::asprintf("%02d-%02d-%02d", d, m, shortYear);
    case 10:
        return QString::asprintf("%04d-%02d-%02d", y, m, d);
    case 11:
        return QString::asprintf("%02d-%02d-%02d", shortYear, m, d);
    default:
        return QString();
    }
}

QString TimeText(const SDateParts &parts, int showTime, int timeFormat)
{
    // An unknown layout here, or an unknown clock below, gives an empty string, which FormatDate
    // takes as no time at all.
    if (timeFormat != NameTimeLayout::HoursMinutes && timeFormat != NameTimeLayout::WithSeconds)
        return QString();
    int hour = parts.hour;
    QString suffix;
    if (showTime == NameClock::TwelveHour) {
        // Noon belongs to PM and midnight is twelve AM.
        suffix = hour >= 12 ? QStringLiteral(" PM") : QStringLiteral(" AM");
        // 13:05 becomes 01-05 PM and 00:30 becomes 12-30 AM.
        hour %= 12;
        if (hour == 0)
            hour = 12;
    } else if (showTime != NameClock::TwentyFourHour) {
        return QString();
    }
    // The fields are joined by hyphens: 14:30:05 with seconds gives "14-30-05".
    const QString clock = timeFormat == NameTimeLayout::HoursMinutes
        ? QString::asprintf("%02d-%02d", hour, parts.minute)
        : QString::asprintf("%02d-%02d-%02d", hour, parts.minute, parts.second);
    return clock + suffix;
}

// At least `digits` digits, zeros in front, the sign before them.
QString CounterText(qint64 value, int digits)
{
    // A width of 0 or less still prints one digit; 1000 is cut to 10.
    digits = std::clamp(digits, 1, MaxCounterDigits);
    // Zeros go between the sign and the digits: 7 with 3 digits gives 007, and -7 gives -007.
    const QString magnitude
        = QString::number(value < 0 ? -value : value).rightJustified(digits, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

// Saturates at the int limits instead of wrapping when a continued counter start is very large.
int ClampToInt(qint64 value)
{
    return int(std::clamp<qint64>(
        value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString FolderNameOf(QString folder)
{
    // The trailing slash is dropped so "/photos/trip/" still gives "trip"; text with no slash at
    // all gives an empty name.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const qsizetype slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : folder.mid(slash + 1);
}

QString CapitaliseWords(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        // Only a space starts a word: "my PHOTO-set" gives "My Photo-set".
        const bool startsWord = i == 0 || result.at(i - 1) == QLatin1Char(' ');
        result[i] = startsWord ? result.at(i).toUpper() : result.at(i).toLower();
    }
    return result;
}

void SplitAtLastDot(const QString &text, QString &name, QString &extension)
{
    // Splits at the last dot: "a.b.jpg" gives "a.b" and ".jpg"; with no dot the whole text is the
    // name and the extension is empty.
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    name = dot < 0 ? text : text.left(dot);
    extension = dot < 0 ? QString() : text.mid(dot);
}

} // namespace

void SRenameSettings::GenerateFileName(int photoCount, bool preview)
{
    // Every preset but Template replaces the pattern and resets all naming options to fixed
    // values, so options set for a template have no effect under a preset.
    if (Preset != RenamePreset::Template) {
        switch (Preset) {
        case RenamePreset::FileName:
            Pattern = QStringLiteral("[Filename].[Extension]");
            break;
        case RenamePreset::FolderAndCounter:
            Pattern = photoCount == 1 && !ContinueNumbering
                ? QStringLiteral("[FolderName].[Extension]")
                : QStringLiteral("[FolderName] [Counter].[Extension]");
            break;
        case RenamePreset::DateTime:
            Pattern = QStringLiteral("[DateTime].[Extension]");
            break;
        default:
            break;
        }
        LowerCaseExt = true;
        ChangeCase = NameCase::Keep;
        CounterStart = 1;
        CountStep = 1;
        CounterReset = false;
        CounterDigits = 3;
        DateType = NameDate::PhotoDate;
        DateFormat = 0;
        TimeFormat = NameTimeLayout::HoursMinutes;
        ShowTime = NameClock::TwelveHour;
        SearchReplace = false;
        SearchFor.clear();
        ReplaceWith.clear();
        // Continued numbering starts after the earlier runs: 4 photos done before with step 1 give
        // 5, and with step 2 give 10.
        if (ContinueNumbering && !CounterReset)
            CounterStart = ClampToInt((qint64(PhotosDoneBefore) + 1) * CountStep);
    }

    // Everything from the last dot on, normally ".[Extension]", is cut here and added back below,
    // so an added counter suffix lands before the extension.
    const qsizetype dot = Pattern.lastIndexOf(QLatin1Char('.'));
    WorkingPattern = dot < 0 ? Pattern : Pattern.left(dot);

    const QString counterSuffix = QStringLiteral(" ([Counter])");
    const QString lowered = WorkingPattern.toLower();
    // The suffix is added only when no token already differs from photo to photo: "[FolderName]"
    // becomes "[FolderName] ([Counter])".
    if (AddCounter && !lowered.contains(QLatin1String("[filename]"))
        && !lowered.contains(QLatin1String("[counter]"))
        && !lowered.contains(QLatin1String("[datetime]")))
        WorkingPattern += counterSuffix;
    // For a single photo the suffix is removed again, whether it was just added or written in the
    // template, unless it is the whole template, which would leave an empty name.
    if (WorkingPattern.toLower().contains(QLatin1String("([counter])")) && photoCount == 1
        && !ContinueNumbering && WorkingPattern != counterSuffix)
        WorkingPattern.remove(counterSuffix);

    WorkingPattern += QStringLiteral(".[Extension]");
    // RunningCount counts only real generations; a preview starts it over at 0.
    if (preview)
        RunningCount = 0;

    QString result;
    const QString &pattern = WorkingPattern;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        // A closing bracket outside a token is dropped from the output.
        if (c == QLatin1Char(']')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('[')) {
            result += c;
            ++i;
            continue;
        }
        const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
        // An opening bracket with no closing one ends the parse, so the rest of the template,
        // extension included, is not output.
        if (close < 0)
            break;
        QString token = pattern.mid(i + 1, close - i - 1);
        // With a second opening bracket inside, the token starts after it: "[a[counter]" reads as
        // [counter] and the "a" is lost.
        const qsizetype inner = token.indexOf(QLatin1Char('['));
        if (inner >= 0)
            token = token.mid(inner + 1);
        i = close + 1;

        // Tokens match in any case, and an unknown token adds nothing. The counter is index times
        // step plus start: index 2, step 5, start 1 and 3 digits give "011".
        token = token.toLower();
        if (token == QLatin1String("filename"))
            result += PhotoBaseName;
        else if (token == QLatin1String("foldername"))
            result += FolderNameOf(PhotoFolder);
        else if (token == QLatin1String("extension"))
            result += OutputExtension.toLower();
        else if (token == QLatin1String("counter"))
            result += CounterText(qint64(PhotoIndex) * CountStep + CounterStart, CounterDigits);
        else if (token == QLatin1String("datetime"))
            result += FormatDate(*this, ShowTime, DateType, DateFormat, TimeFormat);
    }

    if (!preview)
        ++RunningCount;

    // Only the part before the last dot is recased and searched; the extension is handled on its
    // own below.
    QString name;
    QString extension;
    SplitAtLastDot(result, name, extension);
    switch (ChangeCase) {
    case NameCase::Lower:
        name = name.toLower();
        break;
    case NameCase::Upper:
        name = name.toUpper();
        break;
    case NameCase::CapitaliseWords:
        name = CapitaliseWords(name);
        break;
    default:
        break;
    }
    // LowerCaseExt wins over Upper, so with both set the extension is lower case; Lower and
    // CapitaliseWords alone leave it as generated.
    if (LowerCaseExt)
        extension = extension.toLower();
    else if (ChangeCase == NameCase::Upper)
        extension = extension.toUpper();

    // The search ignores case, runs after recasing and covers only the name; an empty search term
    // is skipped.
    if (SearchReplace && !SearchFor.isEmpty())
        name.replace(SearchFor, ReplaceWith, Qt::CaseInsensitive);

    // The result is a file name: a separator from the template, a replacement or a document
    // written elsewhere must not lead the output into another folder.
    GeneratedName = name + extension;
    GeneratedName.replace(QLatin1Char('/'), QLatin1Char('_'));
    GeneratedName.replace(QLatin1Char('\\'), QLatin1Char('_'));
}

bool SRenameSettings::ChangesFileName() const
{
    // An exact, case-sensitive comparison with the pattern of the file-name preset.
    return Pattern != QLatin1String("[Filename].[Extension]");
}

void SRenameSettings::ApplyOptions(const SRenameOptions &options)
{
    // The stored format has no extension part, so one is added here.
    Pattern = options.FilenameFormat + QStringLiteral(".[Extension]");
    Preset = options.PresetRename;
    ChangeCase = options.ChangeCase;
    LowerCaseExt = options.LowerCaseExt;
    CounterStart = options.CounterStart;
    CountStep = options.CountStep;
    CounterDigits = options.CounterDigits;
    CounterReset = options.CounterReset;
    DateType = options.DateType;
    DateFormat = options.DateFormat;
    ShowTime = options.ShowTime;
    TimeFormat = options.TimeFormat;
    // Always on; with an empty SearchFor, GenerateFileName still replaces nothing.
    SearchReplace = true;
    SearchFor = options.SearchFor;
    ReplaceWith = options.ReplaceWith;
}

QString FormatDate(
    const SRenameSettings &settings, int showTime, int dateType, int dateFormat, int timeFormat)
{
    SDateParts parts;
    // Any dateType other than PhotoDate takes the local time at this call, so photos in one run
    // can get different times.
    if (dateType != NameDate::PhotoDate) {
        parts = PartsOf(QDateTime::currentDateTime());
    } else if (!ParsePhotoDate(settings.PhotoDate, parts)) {
        QDateTime modified;
        // A set PhotoModified is used even when invalid, so the file system is not consulted; an
        // invalid time keeps the 1900 defaults.
        if (settings.PhotoModified) {
            modified = *settings.PhotoModified;
        } else {
            const QFileInfo file(settings.PhotoPath);
            modified = file.exists() ? file.lastModified() : QDateTime();
        }
        if (modified.isValid())
            parts = PartsOf(modified);
    }

    const QString date = DateText(parts, dateFormat);
    const QString time = TimeText(parts, showTime, timeFormat);
    // One space separates date and time; with no time text, the date stands alone.
    return time.isEmpty() ? date : date + QLatin1Char(' ') + time;
}
