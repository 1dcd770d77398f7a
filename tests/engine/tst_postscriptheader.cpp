/*
 * Checks that PostScriptHeader::DoubleLineBreak adds a second line break after the first
 * PostScript line, in a plain EPS or inside a DOS EPS that also holds a TIFF preview. DosEps
 * builds the 30-byte binary header with little-endian offsets and sizes. Each row gives three
 * things: the bytes first probed, on which LineBreakToDouble must report a positive result; the
 * bytes read later; and the bytes expected after mending those later bytes.
 */
#include "TestMain.h"

#include "PostScriptHeader.h"

#include <QBuffer>
#include <QtEndian>

namespace {

const QByteArray PostScript = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 300 200\nshowpage\n";
// The same text with an empty line after the first line.
const QByteArray Mended = "%!PS-Adobe-3.0 EPSF-3.0\n\n%%BoundingBox: 0 0 300 200\nshowpage\n";

// A DOS EPS holding `postScript` and a TIFF preview, the preview first when `previewFirst`.
QByteArray DosEps(const QByteArray &postScript, const QByteArray &tiff, bool previewFirst,
    quint16 checksum = 0x1234)
{
    // Four leading bytes padded with zeros to 30; then the PostScript offset and length go at 4
    // and 8, the preview's at 20 and 24, and the checksum at 28.
    QByteArray header = QByteArray::fromHex("C5D0D3C6").leftJustified(30, '\0');
    // With a 3000-byte preview first, the PostScript starts at 3030; otherwise it starts at 30.
    const quint32 postScriptOffset = previewFirst ? 30 + tiff.size() : 30;
    const quint32 tiffOffset = previewFirst ? 30 : 30 + postScript.size();
    qToLittleEndian(postScriptOffset, header.data() + 4);
    qToLittleEndian(quint32(postScript.size()), header.data() + 8);
    qToLittleEndian(tiffOffset, header.data() + 20);
    qToLittleEndian(quint32(tiff.size()), header.data() + 24);
    qToLittleEndian(checksum, header.data() + 28);
    return header + (previewFirst ? tiff + postScript : postScript + tiff);
}

} // namespace

class TestPostScriptHeader : public QObject
{
    Q_OBJECT

private slots:
    void lineBreakMend_data();
    void lineBreakMend();
};

void TestPostScriptHeader::lineBreakMend_data()
{
    QTest::addColumn<QByteArray>("first"); // the file as its start was looked at
    QTest::addColumn<QByteArray>("now"); // the file as it was read whole
    QTest::addColumn<QByteArray>("mended");

    const QByteArray tiff(3000, 'T');
    const QByteArray dosEps = DosEps(PostScript, tiff, false);
    const QByteArray previewFirst = DosEps(PostScript, tiff, true);
    QTest::newRow("eps") << PostScript << PostScript << Mended;
    QTest::newRow("dos eps, the preview after the mend moves")
        << dosEps << dosEps << DosEps(Mended, tiff, false, 0xFFFF);
    QTest::newRow("dos eps rewritten shorter, its section past the end")
        << previewFirst << previewFirst.first(2000) << previewFirst.first(2000);
    QTest::newRow("dos eps rewritten shorter, the mend at its new place")
        << previewFirst << DosEps(PostScript, tiff.first(100), true)
        << DosEps(Mended, tiff.first(100), true, 0xFFFF);
    QTest::newRow("dos eps rewritten in the same size, the preview moved")
        << previewFirst << dosEps << DosEps(Mended, tiff, false, 0xFFFF);
}

// The mend takes its place from the bytes it mends, never from an earlier look at the file.
void TestPostScriptHeader::lineBreakMend()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, now);
    QFETCH(QByteArray, mended);
    QBuffer start(&first);
    QVERIFY(start.open(QIODevice::ReadOnly));
    QVERIFY(PostScriptHeader::LineBreakToDouble(start) > 0);

    QByteArray data = now;
    PostScriptHeader::DoubleLineBreak(data);
    QCOMPARE(data, mended);
}

QUENDRASIL_TEST_MAIN(TestPostScriptHeader, QCoreApplication)
#include "tst_postscriptheader.moc"
