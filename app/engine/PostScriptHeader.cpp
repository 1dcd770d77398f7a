#include "PostScriptHeader.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

// A DOS EPS file starts with a binary header: C5 D0 D3 C6, then the offset and length of its
// PostScript section, of a WMF and of a TIFF preview (32-bit little-endian numbers) and a
// 16-bit checksum.
constexpr qsizetype DosEpsHeaderSize = 30;
enum EDosEpsField { PostScriptOffset, PostScriptLength, WmfOffset, WmfLength, TiffOffset };

bool IsDosEps(QByteArrayView start)
{
    return start.size() >= DosEpsHeaderSize && start.startsWith("\xC5\xD0\xD3\xC6");
}

quint32 DosEpsValue(QByteArrayView header, EDosEpsField field)
{
    return qFromLittleEndian<quint32>(header.constData() + 4 + 4 * field);
}

void SetDosEpsValue(QByteArray &header, EDosEpsField field, quint32 value)
{
    qToLittleEndian(value, header.data() + 4 + 4 * field);
}

struct SSection
{
    qint64 offset = 0;
    qint64 length = 0;
};

// The PostScript section of a DOS EPS whose header `start` is, with `device` moved to where it
// begins; none when `start` is no DOS EPS header or the section begins beyond the end.
std::optional<SSection> SeekDosEpsSection(QIODevice &device, QByteArrayView start)
{
    if (!IsDosEps(start))
        return std::nullopt;
    const SSection section { DosEpsValue(start, PostScriptOffset),
        DosEpsValue(start, PostScriptLength) };
    if (section.offset > device.size() || !device.seek(section.offset))
        return std::nullopt;
    return section;
}

// Reads a device in blocks, keeping the bytes ahead of the current one that a comment needs.
class CBlockReader
{
public:
    CBlockReader(QIODevice &device, qint64 length)
        : m_device(device)
        , m_left(length)
    {
    }
    // The next byte, or -1 at the end.
    int Next()
    {
        const int byte = Peek();
        m_position += byte >= 0 ? 1 : 0;
        return byte;
    }
    int Peek() { return Ahead(1).isEmpty() ? -1 : uchar(m_block.at(m_position)); }
    // Up to `count` bytes from the current one on, fewer at the end.
    QByteArrayView Ahead(qsizetype count)
    {
        while (m_block.size() - m_position < count && m_left > 0) {
            m_block.remove(0, m_position);
            m_position = 0;
            const QByteArray read = m_device.read(qMin<qint64>(m_left, 64 * 1024));
            if (read.isEmpty())
                m_left = 0;
            m_left -= read.size();
            m_block += read;
        }
        return QByteArrayView(m_block)
            .sliced(m_position)
            .first(qMin(count, m_block.size() - m_position));
    }

private:
    QIODevice &m_device;
    qint64 m_left;
    QByteArray m_block;
    qsizetype m_position = 0;
};

bool StartsWithAnyCase(QByteArrayView text, QByteArrayView start)
{
    return text.size() >= start.size()
        && text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

// The page size, in points, that ImageMagick 6.9's PostScript reader gives Ghostscript for a
// document, as found by trying it out: 0 x 0 when it draws a letter page. It heeds only the
// first "%" of a line and takes the character after it whatever it is ("%%", "%!" or "%B"
// open a comment). Of the box comments with four numbers (which may run on over line breaks),
// %%HiResBoundingBox wins over %%BoundingBox, and that over %%PageBoundingBox, %%DocumentMedia
// and %%PageMedia, whatever their sizes; a later box of the same rank wins only when larger
// both ways. A box "(atend)" is no four numbers: the trailer's counts. All from
// "%%BeginDocument:" on is passed over, up to an "%%EndDocument:" with the colon that
// documents leave out.
QSizeF StatedPageSize(QIODevice &device, qint64 length)
{
    constexpr qsizetype CommentLength = 1024;
    const std::pair<QByteArrayView, int> boxComments[]
        = { { "HiResBoundingBox:", 3 }, { "BoundingBox:", 2 }, { "PageBoundingBox:", 1 },
              { "DocumentMedia:", 1 }, { "PageMedia:", 1 } };
    CBlockReader reader(device, length);
    QSizeF page(0, 0);
    int pageRank = 0;
    bool lineStart = true;
    bool versionRead = false;
    bool embedded = false;
    for (int byte = reader.Next(); byte >= 0; byte = reader.Next()) {
        if (byte == '\n' || byte == '\r')
            lineStart = true;
        if (byte != '%' || !lineStart)
            continue;
        lineStart = false;
        const int second = reader.Peek();
        if (second != 'B' && (reader.Next() < 0 || (second != '%' && second != '!')))
            continue;
        QByteArrayView comment = reader.Ahead(CommentLength);
        if (StartsWithAnyCase(comment, "BeginDocument:"))
            embedded = true;
        if (StartsWithAnyCase(comment, "EndDocument:"))
            embedded = false;
        if (embedded)
            continue;
        // The version is read up to the line end, which goes with it.
        if (!versionRead && StartsWithAnyCase(comment, "PS-")) {
            versionRead = true;
            for (int character = reader.Next();
                 character >= 0 && character != '\n' && character != '\r';
                 character = reader.Next()) { }
            comment = reader.Ahead(CommentLength);
        }
        for (const auto &[name, rank] : boxComments) {
            if (!comment.startsWith(name) || rank < pageRank)
                continue;
            // As sscanf's "%lf" reads them, in the locale ImageMagick reads them in.
            const QByteArray numbers = comment.sliced(name.size()).toByteArray();
            const char *cursor = numbers.constData();
            double box[4] = {};
            int count = 0;
            for (char *end = nullptr; count < 4; ++count, cursor = end) {
                box[count] = std::strtod(cursor, &end);
                if (end == cursor)
                    break;
            }
            const QSizeF size(box[2] - box[0], box[3] - box[1]);
            if (count < 4
                || (rank == pageRank
                    && (std::fabs(size.width()) <= std::fabs(page.width())
                        || std::fabs(size.height()) <= std::fabs(page.height()))))
                continue;
            page = size;
            pageRank = rank;
        }
    }
    return page;
}

} // namespace

namespace PostScriptHeader {

// ImageMagick 6.9's PostScript reader takes the line break that ends a "%!PS-Adobe-..." line
// as part of the version it reads there, so a comment on the very next line, usually the
// bounding box, goes unseen and the document is drawn on a letter page. A second line break
// there lets it see the comment and changes nothing Ghostscript draws. In a DOS EPS the
// PostScript starts at its section.
qsizetype LineBreakToDouble(QIODevice &device)
{
    if (!device.seek(0))
        return -1;
    QByteArray start = device.read(1024);
    qint64 offset = 0;
    if (IsDosEps(start)) {
        const std::optional<SSection> section = SeekDosEpsSection(device, start);
        // A section beyond the document is the reader's to refuse.
        if (!section || section->offset + section->length > device.size())
            return -1;
        offset = section->offset;
        start = device.read(qMin<qint64>(1024, section->length));
    }
    if (!start.startsWith("%!PS-"))
        return -1;
    const auto lineEnd = std::find_if(start.cbegin(), start.cend(),
        [](char character) { return character == '\n' || character == '\r'; });
    const qsizetype end = lineEnd - start.cbegin();
    // After "\r\n" the "\n" starts the next line: nothing to mend.
    if (end + 1 >= start.size() || start.at(end + 1) != '%')
        return -1;
    return offset + end;
}

// The position lies within `data`: it is found there. A DOS EPS header then says it has no
// checksum, so Ghostscript still finds it all.
void DoubleLineBreak(QByteArray &data)
{
    QBuffer buffer(&data);
    const qsizetype position = buffer.open(QIODevice::ReadOnly) ? LineBreakToDouble(buffer) : -1;
    buffer.close();
    if (position < 0)
        return;
    data.insert(position, data.at(position));
    if (!IsDosEps(data))
        return;
    SetDosEpsValue(data, PostScriptLength, DosEpsValue(data, PostScriptLength) + 1);
    for (const EDosEpsField field : { WmfOffset, TiffOffset }) {
        if (DosEpsValue(data, field) > quint64(position))
            SetDosEpsValue(data, field, DosEpsValue(data, field) + 1);
    }
    data[DosEpsHeaderSize - 2] = data[DosEpsHeaderSize - 1] = '\xFF';
}

QSizeF StatedPagePixels(QIODevice &device, bool dosEpsSection, int density)
{
    if (!device.seek(0))
        return QSizeF(0, 0);
    qint64 length = device.size();
    if (dosEpsSection) {
        const std::optional<SSection> section
            = SeekDosEpsSection(device, device.read(DosEpsHeaderSize));
        if (!section)
            return QSizeF(0, 0);
        length = section->length;
    }
    const QSizeF points = StatedPageSize(device, length);
    constexpr double PointsPerInch = 72.0;
    const double columns = std::ceil(points.width() * density / PointsPerInch - 0.5);
    const double rows = std::ceil(points.height() * density / PointsPerInch - 0.5);
    // A page of no pixels, or of pixels beyond counting, fails in Ghostscript.
    if (!std::isfinite(columns) || !std::isfinite(rows) || columns < 1 || rows < 1)
        return QSizeF(0, 0);
    return QSizeF(columns, rows);
}

} // namespace PostScriptHeader
