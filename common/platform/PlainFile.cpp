/*
 * Opens a path read-only through a raw descriptor and checks with fstat that it names a regular
 * file. It then hands the descriptor to QFile, which closes it from then on.
 */
#include "PlainFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool OpenPlainFile(const QString &path, QFile &file, QString *error)
{
    file.close();
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    struct stat status;
    const bool plain = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // Until QFile has taken the descriptor, closing it falls to this code, so every failure path
    // closes it by hand.
    if (!plain || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        if (error)
            *error = plain ? file.errorString() : QStringLiteral("Not a regular file");
        return false;
    }
    return true;
}

} // namespace Platform
