#pragma once

#include <QByteArray>
#include <QSizeF>

class QIODevice;

// What the engine reads from a PostScript document before ImageMagick draws it: the line break
// its PostScript reader needs doubled, and the page size the document states. A DOS EPS holds
// its PostScript in a section its binary header points to; every offset taken from that header
// is checked against the bytes at hand.
namespace PostScriptHeader {

// The position in the document on `device`, read from its start, of the line break that
// DoubleLineBreak doubles, or -1 when its start needs no help.
qsizetype LineBreakToDouble(QIODevice &device);

// Doubles the line break that LineBreakToDouble finds in `data`, a whole document, and fixes
// up a DOS EPS header for its longer PostScript section. The position is found in `data`
// itself: bytes that need no mend (a file rewritten since its start was looked at) stay as
// they are.
void DoubleLineBreak(QByteArray &data);

// The pixels of the page ImageMagick's PostScript reader draws at `density` for the document
// on `device` (read from its start), from its stated size; 0 x 0 when that is a letter page or
// not to be known. `dosEpsSection`: only the PostScript section of a DOS EPS counts (its own
// reader); else the whole document does.
QSizeF StatedPagePixels(QIODevice &device, bool dosEpsSection, int density);

} // namespace PostScriptHeader
