// Uploads to an FTP and an SFTP server started on 127.0.0.1: photos sent new into an empty
// folder, then the same photos sent again three times, each replacing its old copy. Both
// servers refuse a rename onto an existing name (the FTP server as Unix hosts' servers often
// do, OpenSSH's SFTP server always), so every replacement takes the steps that keep a whole
// copy. Prints, for each server and pass, the logins the server saw and the time taken.
// SFTP needs root (the test sshd and its account); it is left out otherwise.
//
//   uploadbench [photos]     (default 40, of 200 KB each)

#include "TestEnvironment.h"
#include "TestServers.h"
#include "TextCodecs.h"
#include "Upload.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int PhotoBytes = 200 * 1024;
constexpr int Replacements = 3;

struct SPass
{
    int sent = 0;
    int logins = 0;
    double seconds = 0;
};

SPass Upload(const QStringList &photos, const QString &folder, quint16 port, const QString &user,
    bool sftp, const std::function<int()> &logins)
{
    SPass pass;
    const int before = logins();
    CUpload upload;
    QObject::connect(&upload, &CUpload::UploadFinished, [&pass](int count, const QString &log) {
        pass.sent = count;
        if (!log.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(log));
    });
    QElapsedTimer clock;
    clock.start();
    upload.UploadFTP(QStringLiteral("127.0.0.1"), user,
        Base64EncodeString(CTestFtpServer::Password), port, photos, folder, sftp);
    pass.seconds = double(clock.nsecsElapsed()) / 1e9;
    pass.logins = logins() - before;
    return pass;
}

void Measure(const char *name, const QStringList &photos, const QString &folder, quint16 port,
    const QString &user, bool sftp, const std::function<int()> &logins)
{
    const SPass fresh = Upload(photos, folder, port, user, sftp, logins);
    std::printf("%s new: %d of %lld photos sent, %d logins, %.2f s\n", name, fresh.sent,
        qlonglong(photos.size()), fresh.logins, fresh.seconds);
    QList<double> times;
    for (int round = 0; round < Replacements; ++round) {
        const SPass replacing = Upload(photos, folder, port, user, sftp, logins);
        times.append(replacing.seconds);
        std::printf("%s replacing: %d of %lld photos sent, %d logins, %.2f s\n", name,
            replacing.sent, qlonglong(photos.size()), replacing.logins, replacing.seconds);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s replacing median: %.2f s\n", name, times.at(times.size() / 2));
    std::fflush(stdout);
}

// The upload's trace lines would drown the figures.
void WarningsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtWarningMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(WarningsOnly);
    const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 40;

    QTemporaryDir sources;
    QStringList photos;
    for (int index = 0; index < count; ++index) {
        QByteArray bytes(PhotoBytes, Qt::Uninitialized);
        for (char &byte : bytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        const QString path = sources.filePath(QStringLiteral("photo-%1.jpg").arg(index));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        photos.append(path);
    }

    CTestFtpServer ftp;
    ftp.SetRenaming(CTestFtpServer::ERenaming::KeepsTarget);
    const QString ftpProblem = ftp.Start();
    if (ftpProblem.isEmpty())
        Measure("FTP", photos, QStringLiteral("/bench/"), ftp.Port(), CTestFtpServer::User, false,
            [&ftp] { return ftp.Logins(); });
    else
        std::printf("FTP left out: %s\n", qPrintable(ftpProblem));

    CTestSshServer ssh;
    const QString sshProblem = ssh.Start();
    const QString folder
        = sshProblem.isEmpty() ? ssh.MakeWritableFolder(QStringLiteral("bench")) : QString();
    if (!folder.isEmpty())
        Measure("SFTP", photos, folder + QLatin1Char('/'), ssh.Port(), ssh.User(), true,
            [&ssh] { return ssh.Logins(); });
    else
        std::printf("SFTP left out: %s\n", qPrintable(sshProblem));
    return 0;
}
