#pragma once

#include <QString>

class QFile;

namespace Platform {

// Opens a plain file for reading without waiting: opening a named pipe would wait for a
// writer, and a pipe, socket or device is never a photo. False (and `file` closed) when the
// path cannot be opened or names no plain file, with the reason in `error` when given; links
// are followed.
bool OpenPlainFile(const QString &path, QFile &file, QString *error = nullptr);

} // namespace Platform
