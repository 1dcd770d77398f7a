#include "TestFiles.h"
#include "TestMain.h"
#include "TraceCollector.h"

#include "Folders.h"
#include "FormatsEnum.h"
#include "Job.h"
#include "MonitorThread.h"
#include "Settings.h"
#include "TestServers.h"
#include "WatchFolders.h"
#include "WatchThreads.h"
#include "WorkerThread.h"
#include "platform/Processes.h"
#include "platform/TempFolder.h"

#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <curl/curl.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {

// An unreadable file and an empty one both give an empty array, so callers polling for output,
// such as the pid file below, simply see nothing until something has been written.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The image is 32 by 24 and filled with one colour, so writing another colour to the same path
// changes the bytes and thus the MD5; QImage::save picks the format from the path's suffix and
// returns false when it cannot.
bool WritePhoto(const QString &path, Qt::GlobalColor colour)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// A profile document as the main program saves it, with CR LF line ends.
QByteArray ProfileText(int folderStructure, const QString &destination,
    const QString &monitorBlock = QString(), const QString &format = QStringLiteral("Original"))
{
    // The declaration is kept exactly as the main program writes it, because scriptFromJobProfile
    // expects the generated script to begin with the same declaration. The Profile-class block is
    // expected to be left out of the script.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                                  "<Profile Version=\"3\">\n"
                                  "\t<Properties Class=\"Profile\">\n"
                                  "\t\t<Property Name=\"Name\">7</Property>\n"
                                  "\t\t<Property Name=\"Description\"></Property>\n"
                                  "\t\t<Property Name=\"Category\">User-Defined</Property>\n"
                                  "\t</Properties>\n\n"
                                  "\t<Filters>\n"
                                  "\t</Filters>\n\n"
                                  "\t<Properties Class=\"Rename\">\n"
                                  "\t\t<Property Name=\"FilenameFormat\">[Filename]</Property>\n"
                                  "\t\t<Property Name=\"PresetRename\">0</Property>\n"
                                  "\t</Properties>\n\n");
    // The optional Monitor block sits between Rename and Output, so
    // scriptReplacesTheProfilesMonitorBlock can check that a replacement keeps its position.
    text += monitorBlock;
    // %1 receives the folder structure first. The two-argument arg then fills %2 and %3 in one
    // pass, so a '%' inside the destination path is not read as another placeholder.
    text += QStringLiteral("\t<Properties Class=\"Output\">\n"
                           "\t\t<Property Name=\"Destination\">1</Property>\n"
                           "\t\t<Property Name=\"OutputFolderStruct\">%1</Property>\n"
                           "\t\t<Property Name=\"OutputFolder\">Processed</Property>\n"
                           "\t\t<Property Name=\"DestPath\">%2</Property>\n"
                           "\t</Properties>\n\n"
                           "\t<Properties Class=\"Format\">\n"
                           "\t\t<Property Name=\"OutputFormat\">%3</Property>\n"
                           "\t</Properties>\n\n"
                           "\t<Properties Class=\"Interface\">\n"
                           "\t\t<Property Name=\"Step1Preview\">1</Property>\n"
                           "\t</Properties>\n\n"
                           "</Profile>\n")
                .arg(folderStructure)
                .arg(destination, format);
    // The conversion runs last, so the inserted Monitor block also ends up with CR LF;
    // scriptFromProfileWithoutFilterChain deletes the Filters lines by matching their CR LF form.
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toUtf8();
}

// The caller owns the QDomDocument that the returned element belongs to. A missing file or
// malformed XML gives a null element, and the helpers below then return empty lists for it.
QDomElement ParseScript(const QString &path, QDomDocument &document)
{
    const QByteArray bytes = ReadBytes(path);
    if (!document.setContent(QString::fromUtf8(bytes)))
        return QDomElement();
    return document.documentElement();
}

// Only direct Properties children of the root are read, in document order; a class that appears
// twice is listed twice, which is how a leftover second Monitor block would show up.
QStringList PropertiesClasses(const QDomElement &root)
{
    QStringList classes;
    for (QDomElement block = root.firstChildElement(QStringLiteral("Properties")); !block.isNull();
         block = block.nextSiblingElement(QStringLiteral("Properties")))
        classes << block.attribute(QStringLiteral("Class"));
    return classes;
}

// The block's properties as "Name=text", in document order.
QStringList BlockLines(const QDomElement &root, const QString &className)
{
    QStringList lines;
    for (QDomElement block = root.firstChildElement(QStringLiteral("Properties")); !block.isNull();
         block = block.nextSiblingElement(QStringLiteral("Properties"))) {
        // Every block of the requested class is walked, not just the first, so a duplicated block
        // shows up as repeated lines in the comparison.
        if (block.attribute(QStringLiteral("Class")) != className)
            continue;
        // text() joins the property's text content, so an empty property gives a line such as
        // "Host=", which is what the folder-job expectations contain.
        for (QDomElement property = block.firstChildElement(QStringLiteral("Property"));
             !property.isNull(); property = property.nextSiblingElement(QStringLiteral("Property")))
            lines << property.attribute(QStringLiteral("Name")) + QLatin1Char('=')
                    + property.text();
    }
    return lines;
}

// The '=' appended to the name keeps "Id" from matching a longer name that starts with the same
// letters. The first matching line wins.
QString PropertyText(const QDomElement &root, const QString &className, const QString &name)
{
    for (const QString &line : BlockLines(root, className))
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    // The placeholder lets a missing property be told apart from one that is present but empty.
    return QStringLiteral("<absent>");
}

// Only the first Images element is read; scriptFromProfileWithoutFilterChain checks separately
// that there is exactly one.
QStringList ImagePaths(const QDomElement &root)
{
    QStringList paths;
    const QDomElement images = root.firstChildElement(QStringLiteral("Images"));
    for (QDomElement image = images.firstChildElement(QStringLiteral("Image")); !image.isNull();
         image = image.nextSiblingElement(QStringLiteral("Image")))
        paths << image.attribute(QStringLiteral("Path"));
    return paths;
}

// Folders are dropped and the names sorted, so comparisons ignore both order and location;
// duplicate names are kept.
QStringList Names(const QList<SJobImage> &images)
{
    QStringList names;
    for (const SJobImage &image : images)
        names << QFileInfo(image.Path).fileName();
    names.sort();
    return names;
}

// Each entry carries the file's current MD5 and a time of 0, so a scan that records a photo afresh
// can be recognised by its nonzero time (see scanFindsChangedPhotosNew).
QList<SJobImage> LogOf(const QStringList &paths)
{
    QList<SJobImage> log;
    for (const QString &path : paths)
        log.append({ path, FileMd5(path), 0 });
    return log;
}

// Appends to a file every few milliseconds until stopped.
class CGrowingFile
{
public:
    // The writer starts at once and captures this. m_stop is declared before m_writer and is
    // therefore initialised before the thread reads it.
    CGrowingFile(const QString &path, int stepMs)
    {
        m_writer = std::thread([this, path, stepMs] {
            QFile file(path);
            // If the file cannot be opened the thread ends at once and the file stays as it was.
            if (!file.open(QIODevice::Append))
                return;
            while (!m_stop) {
                // 512 bytes go out each step and are flushed, so other readers see the size and
                // hash change while the scan runs.
                file.write(QByteArray(512, 'x'));
                file.flush();
                std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
            }
        });
    }
    // The loop checks the flag only between sleeps, so destruction can block for up to one step
    // plus a write.
    ~CGrowingFile()
    {
        m_stop = true;
        m_writer.join();
    }

private:
    // Atomic because the test thread sets it while the writer thread reads it.
    std::atomic<bool> m_stop { false };
    std::thread m_writer;
};

} // namespace

// The watch thread of a job: what a scan counts as new, the script it hands to the main
// program, and what it records after the main program ran.
class TestMonitorThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Each _data function supplies the rows that its same-named test runs once per row.
    void scriptFromJobProfile_data();
    void scriptFromJobProfile();
    void scriptReplacesTheProfilesMonitorBlock();
    void scriptFromProfileWithoutFilterChain();
    void noScriptWithoutReadableProfile();
    void ftpDownloadPath_data();
    void ftpDownloadPath();
    void ftpBatchWithoutDownloadsIsNotHandedOver();

    void scanFindsChangedPhotosNew_data();
    void scanFindsChangedPhotosNew();
    void countWrapsAndUnsteadyPhotosKeepTheNumbering();
    void unsteadyFilesAreSetAside();
    void supportedFormats_data();
    void supportedFormats();
    void linkedFoldersAreWalkedOnce();
    void folderThatNeverSettlesYieldsNothing();
    void jobOfAnotherTypeFindsNothing();

    void handOverRecordsTheBatch();
    void failedMainProgramLeavesPhotosNew_data();
    void failedMainProgramLeavesPhotosNew();
    void stopDuringLongMainProgramReturnsAtOnce();
    void intervalZeroNeverScans();
    void poolRunsAtMostAHundred();

    void mainProgramProcessesDroppedPhotos();
    void ftpJobHandsOverDownloads();
    void stopDuringTransferHandsNothingOver_data();
    void stopDuringTransferHandsNothingOver();
    void threadLetGoOfLeavesItsSuccessorsFilesAlone();

private:
    CJob FolderJob(qint64 id, const QString &source, const QString &profile) const;
    CJob FtpJob(qint64 id, quint16 port, const QString &profile) const;
    QString MakeFakeProgram(const QString &body);
    // A main program for FTP batches that keeps the script (seen.qlr), its path (seen.path) and
    // what was downloaded for it: the paths (seen.files) and the bytes (seen.bytes).
    QString MakeFakeFtpProgram(const QString &seen);

    // Created anew in init and deleted in cleanup, so every test starts from an empty temporary
    // folder, and the fake program and profiles inside it go with it.
    QTemporaryDir *dir = nullptr;
};

// Runs once before all tests. Traces are collected from here on, so tests can count trace
// messages, and the MonitorLaunch setting is written as 0.
void TestMonitorThread::initTestCase()
{
    CFormatsEnum::instance()->GenerateList();
    TraceCollector::Install();
    WriteSettingInt(QString::fromLatin1(SettingsKey::MonitorLaunch), 0);
}

void TestMonitorThread::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // Clears any main program left by an earlier test; tests that hand batches over set their own.
    CMonitorThread::SetMainProgram(QString());
    // Trace counts checked by a test then refer to that test alone.
    TraceCollector::Clear();
}

void TestMonitorThread::cleanup()
{
    // Emptying the job list first means threads of the next test cannot pick up this test's jobs.
    GetJobList()->Clear();
    CMonitorThread::SetMainProgram(QString());
    // Only folders named for this process's pid are removed, so tests asserting that
    // WatchFolders() is empty start from nothing.
    for (const QString &folder : WatchFolders())
        Platform::RemoveFolderTree(folder);
    delete dir;
    dir = nullptr;
}

// A folder job (Type 0) that scans every second, matches every file and is named "Job<id>"; Script
// holds the profile path, which need not exist for scan-only tests.
CJob TestMonitorThread::FolderJob(qint64 id, const QString &source, const QString &profile) const
{
    CJob job;
    job.Id = id;
    job.Name = QStringLiteral("Job%1").arg(id);
    job.Source = source;
    job.Script = profile;
    job.Mask = QStringLiteral("*.*");
    job.Interval = 1;
    job.Type = 0;
    return job;
}

// An FTP job (Type 1) on the loopback test server; the name "Remote" makes its download folder
// "Remote-<id>", the pattern that ftpDownloadPath checks.
CJob TestMonitorThread::FtpJob(qint64 id, quint16 port, const QString &profile) const
{
    CJob job;
    job.Id = id;
    job.Name = QStringLiteral("Remote");
    job.Type = 1;
    job.Host = QStringLiteral("127.0.0.1");
    job.Port = port;
    job.Username = CTestFtpServer::User;
    job.Password = CTestFtpServer::Password;
    job.Source = QStringLiteral("/photos/");
    job.Subfolders = true;
    job.Mask = QStringLiteral("*.*");
    job.Interval = 1;
    job.Script = profile;
    return job;
}

// The program always gets the same file name inside dir, so a later call replaces it. An empty
// string is returned when writing fails. The owner-only permissions include execute so the file
// can be started; the tests read the script path from $1.
QString TestMonitorThread::MakeFakeProgram(const QString &body)
{
    const QString path = dir->filePath(QStringLiteral("Quendrasil"));
    if (!WriteFile(path, (QStringLiteral("#!/bin/sh\n") + body + QLatin1Char('\n')).toUtf8()))
        return QString();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString TestMonitorThread::MakeFakeFtpProgram(const QString &seen)
{
    // The downloads lie beside the script; Monitor's own marks are hidden files.
    const QString downloads = QStringLiteral("find \"$d\" -type f ! -name '*.qlr' ! -name '.*'");
    // With seen set to <dir>/seen, the program writes seen.qlr, seen.path, seen.files (sorted
    // paths) and seen.bytes (file contents in find order); both uses of %2 receive the same find
    // command.
    return MakeFakeProgram(
        QStringLiteral("cp \"$1\" '%1.qlr'; echo \"$1\" > '%1.path'; d=$(dirname \"$1\"); "
                       "%2 | sort > '%1.files'; %2 -exec cat {} + > '%1.bytes'")
            .arg(seen, downloads));
}

// Structures 0 and 1 are expected to pass through unchanged, while 2 and 3 are expected to be
// written as 0 in the script.
void TestMonitorThread::scriptFromJobProfile_data()
{
    QTest::addColumn<int>("structure");
    QTest::addColumn<QString>("written");
    QTest::newRow("selected folder stays") << 0 << QStringLiteral("0");
    QTest::newRow("recreated tree stays") << 1 << QStringLiteral("1");
    QTest::newRow("photo's folder becomes 0") << 2 << QStringLiteral("0");
    QTest::newRow("subfolder becomes 0") << 3 << QStringLiteral("0");
}

void TestMonitorThread::scriptFromJobProfile()
{
    QFETCH(int, structure);
    QFETCH(QString, written);
    const QString profile = dir->filePath(QStringLiteral("7.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(structure, QStringLiteral("/out"))));
    CJob job = FolderJob(7, QStringLiteral("in/watched"), profile);
    // The '&' and '<' in the name and in the photo paths check that the script escapes XML special
    // characters.
    job.Name = QStringLiteral("Tom & <Jerry>");
    job.PicCount = 13; // the scan raised it for the three photos
    job.CreateLog = true;
    job.SilentMode = true;
    QList<SJobImage> images = {
        { dir->filePath(QStringLiteral("in/watched/a&b.jpg")), QString(), 0 },
        { dir->filePath(QStringLiteral("in/watched/c<d.png")), QString(), 0 },
        { dir->filePath(QStringLiteral("in/watched/e.jpg")), QString(), 0 },
    };

    // A CMonitorThread constructed but never started, so GenerateScript runs on the test thread.
    CMonitorThread thread;
    const QString script = thread.GenerateScript(job, images);
    // The script path depends only on the job id, "monitor<id>.qlr" inside one of this process's
    // watch folders.
    QCOMPARE(script, thread.ScriptPath(7));
    QCOMPARE(QFileInfo(script).fileName(), QStringLiteral("monitor7.qlr"));
    QVERIFY(WatchFolders().contains(QFileInfo(script).path()));
    // For a folder job the batch list comes back untouched; the FTP test below expects it to be
    // emptied when nothing was downloaded.
    QCOMPARE(images.size(), 3);

    const QByteArray bytes = ReadBytes(script);
    // Mode="Silent" comes from job.SilentMode, and the images list comes first, ahead of the
    // profile's blocks.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n"
                             "<Script Version=\"3\" Mode=\"Silent\">\r\n\t<Images>\r\n"));
    // Counting LF against CR LF shows that every line break in the file is CR LF.
    QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
    QVERIFY(bytes.contains("a&amp;b.jpg\" />") && bytes.contains("c&lt;d.png\" />"));

    QDomDocument document;
    const QDomElement root = ParseScript(script, document);
    QCOMPARE(root.tagName(), QStringLiteral("Script"));
    QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("3"));
    QCOMPARE(root.attribute(QStringLiteral("Mode")), QStringLiteral("Silent"));
    // Image paths are written in batch order, with the full paths as given.
    QCOMPARE(ImagePaths(root), QStringList({ images[0].Path, images[1].Path, images[2].Path }));
    // The Filters element is kept even when, as here, it is empty.
    QVERIFY(!root.firstChildElement(QStringLiteral("Filters")).isNull());
    // The profile's own description stays behind; the Monitor block follows its last block.
    QCOMPARE(PropertiesClasses(root),
        QStringList({ QStringLiteral("Rename"), QStringLiteral("Output"), QStringLiteral("Format"),
            QStringLiteral("Interface"), QStringLiteral("Monitor") }));
    // PicCount is the job's count less the batch size: 13 - 3 = 10. Folder is the job's Source as
    // given, relative here, and Host is empty for a folder job.
    QCOMPARE(BlockLines(root, QStringLiteral("Monitor")),
        QStringList({ "Id=7", "Name=Tom & <Jerry>", "Folder=in/watched", "CreateLog=1",
            "Overwrite=0", "SilentMode=1", "PicCount=10", "Host=", "Type=0" }));
    QCOMPARE(PropertyText(root, QStringLiteral("Output"), QStringLiteral("OutputFolderStruct")),
        written);

    // The next batch of the job writes the same file again.
    QList<SJobImage> next = { images[2] };
    job.PicCount = 14;
    // The same file is overwritten for the next batch; here it holds only the one photo of the new
    // list.
    QCOMPARE(thread.GenerateScript(job, next), script);
    QCOMPARE(ImagePaths(ParseScript(script, document)), QStringList({ images[2].Path }));
    QVERIFY(QFile::remove(script));
}

void TestMonitorThread::scriptReplacesTheProfilesMonitorBlock()
{
    const QString profile = dir->filePath(QStringLiteral("8.qlf"));
    const QString oldBlock = QStringLiteral("\t<Properties Class=\"Monitor\">\n"
                                            "\t\t<Property Name=\"Id\">1</Property>\n"
                                            "\t\t<Property Name=\"Name\">old</Property>\n"
                                            "\t</Properties>\n\n");
    // The profile already carries a Monitor block with Id 1 and Name "old".
    QVERIFY(WriteFile(profile, ProfileText(1, QStringLiteral("/out"), oldBlock)));
    CJob job = FolderJob(8, dir->filePath(QStringLiteral("in")), profile);
    job.PicCount = 1;
    QList<SJobImage> images = { { dir->filePath(QStringLiteral("in/a.jpg")), QString(), 0 } };

    CMonitorThread thread;
    const QString script = thread.GenerateScript(job, images);
    QVERIFY(!script.isEmpty());
    QDomDocument document;
    const QDomElement root = ParseScript(script, document);
    // The job's Monitor block is expected in the old block's place, right after Rename, and not
    // appended at the end.
    QCOMPARE(PropertiesClasses(root),
        QStringList({ QStringLiteral("Rename"), QStringLiteral("Monitor"), QStringLiteral("Output"),
            QStringLiteral("Format"), QStringLiteral("Interface") }));
    // None of the old values survive. CreateLog is expected to be 1 although this job never sets
    // it, and PicCount is 1 - 1 = 0.
    QCOMPARE(BlockLines(root, QStringLiteral("Monitor")),
        QStringList({ "Id=8", "Name=Job8", "Folder=" + job.Source, "CreateLog=1", "Overwrite=0",
            "SilentMode=0", "PicCount=0", "Host=", "Type=0" }));
    QVERIFY(QFile::remove(script));
}

void TestMonitorThread::scriptFromProfileWithoutFilterChain()
{
    const QString profile = dir->filePath(QStringLiteral("9.qlf"));
    QByteArray text = ProfileText(0, QStringLiteral("/out"));
    // This match works only because ProfileText has already turned line ends into CR LF.
    text.replace("\t<Filters>\r\n\t</Filters>\r\n", "");
    QVERIFY(WriteFile(profile, text));
    CJob job = FolderJob(9, dir->filePath(QStringLiteral("in")), profile);
    job.PicCount = 1;
    QList<SJobImage> images = { { dir->filePath(QStringLiteral("in/a.jpg")), QString(), 0 } };

    CMonitorThread thread;
    const QString script = thread.GenerateScript(job, images);
    QVERIFY(!script.isEmpty());
    QDomDocument document;
    const QDomElement root = ParseScript(script, document);
    QCOMPARE(root.tagName(), QStringLiteral("Script"));
    QCOMPARE(ImagePaths(root), QStringList({ images[0].Path }));
    // With nothing in the profile to anchor it, the Monitor block is expected after the profile's
    // last block.
    QVERIFY(PropertiesClasses(root).endsWith(QStringLiteral("Monitor")));
    QCOMPARE(root.elementsByTagName(QStringLiteral("Images")).size(), 1);
    QVERIFY(QFile::remove(script));
}

void TestMonitorThread::noScriptWithoutReadableProfile()
{
    CMonitorThread thread;
    QList<SJobImage> images = { { dir->filePath(QStringLiteral("a.jpg")), QString(), 0 } };
    // The profile path names a file that was never written.
    CJob job = FolderJob(10, dir->path(), dir->filePath(QStringLiteral("missing.qlf")));
    QCOMPARE(thread.GenerateScript(job, images), QString());
    QVERIFY(!QFile::exists(thread.ScriptPath(10)));

    // Text that is no profile at all, and a profile cut short, give no script either.
    const QString broken = dir->filePath(QStringLiteral("broken.qlf"));
    job.Script = broken;
    // The first text is not XML at all; the first 300 bytes of a real profile stop partway through
    // the document and so are not well-formed.
    for (const QByteArray &text :
        { QByteArray("hello"), ProfileText(0, QStringLiteral("/out")).left(300) }) {
        QVERIFY(WriteFile(broken, text));
        // The one-photo batch is given afresh on each round, so every call starts from the same
        // input.
        images = { { dir->filePath(QStringLiteral("a.jpg")), QString(), 0 } };
        QCOMPARE(thread.GenerateScript(job, images), QString());
        QVERIFY(!QFile::exists(thread.ScriptPath(10)));
    }
}

// The expected local path is "<Name>-<Id>" followed by the remote path without its leading
// slashes, relative to the watch folder; for example "/a/b.jpg" becomes "Holiday-42/a/b.jpg".
void TestMonitorThread::ftpDownloadPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("remote");
    QTest::addColumn<QString>("local");
    const QString holiday = QStringLiteral("Holiday");
    QTest::newRow("nested") << holiday << QStringLiteral("/a/b.jpg")
                            << QStringLiteral("Holiday-42/a/b.jpg");
    QTest::newRow("top") << holiday << QStringLiteral("/b.jpg")
                         << QStringLiteral("Holiday-42/b.jpg");
    QTest::newRow("doubled slash")
        << holiday << QStringLiteral("//b.jpg") << QStringLiteral("Holiday-42/b.jpg");
    QTest::newRow("blank") << holiday << QStringLiteral("/x y/c.png")
                           << QStringLiteral("Holiday-42/x y/c.png");
    // A hand-edited name must not move the folder that is deleted after the batch.
    QTest::newRow("slash in the name") << QStringLiteral("../Holiday") << QStringLiteral("/b.jpg")
                                       << QStringLiteral(".._Holiday-42/b.jpg");
}

void TestMonitorThread::ftpDownloadPath()
{
    QFETCH(QString, name);
    QFETCH(QString, remote);
    QFETCH(QString, local);
    CJob job;
    job.Name = name;
    job.Id = 42;
    job.Type = 1;
    // Source is "/", so the remote paths in the rows are used as they stand.
    job.Source = QStringLiteral("/");
    CMonitorThread thread;
    // GetFTPTempFolder returns the local file path and sets DownloadFolder to the top folder of
    // the job's downloads.
    const QString path = thread.GetFTPTempFolder({ remote, QString(), 0 }, job);
    // The watch folder is taken from the script path, so the downloads and the script are expected
    // to share one folder.
    const QString temp = QFileInfo(thread.ScriptPath(42)).path();
    QVERIFY(WatchFolders().contains(temp));
    QCOMPARE(path, temp + QLatin1Char('/') + local);
    QCOMPARE(
        thread.DownloadFolder, temp + QLatin1Char('/') + local.section(QLatin1Char('/'), 0, 0));
    // Removed so the next row starts without the folder.
    RemoveFolderRecursively(thread.DownloadFolder);
}

void TestMonitorThread::ftpBatchWithoutDownloadsIsNotHandedOver()
{
    const QString profile = dir->filePath(QStringLiteral("11.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    CJob job;
    job.Name = QStringLiteral("Closed");
    job.Id = 11;
    job.Type = 1;
    job.Host = QStringLiteral("127.0.0.1");
    job.Port = FreeLoopbackPort(); // nobody answers
    job.Source = QStringLiteral("/");
    job.Mask = QStringLiteral("*.*");
    job.Script = profile;
    job.PicCount = 2;
    QList<SJobImage> images = { { QStringLiteral("/a.jpg"), QString(), 0 },
        { QStringLiteral("/b.jpg"), QString(), 0 } };

    CMonitorThread thread;
    // With no server answering nothing is downloaded, so no script is written and the batch list
    // is emptied.
    QCOMPARE(thread.GenerateScript(job, images), QString());
    QVERIFY(images.isEmpty());
    QVERIFY(!QFile::exists(thread.ScriptPath(11)));
    // The download folder was named, but it is expected to be removed again once the batch fails.
    QVERIFY(!thread.DownloadFolder.isEmpty());
    QVERIFY(!QFileInfo::exists(thread.DownloadFolder));
}

// The log holds a.jpg and b.jpg. A content change, a new name, a new letter case and a copy under
// a new path each count as one new photo; the .docx file never counts.
void TestMonitorThread::scanFindsChangedPhotosNew_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing changed") << QStringLiteral("none") << QStringList();
    QTest::newRow("content changed") << QStringLiteral("content") << QStringList { "a.jpg" };
    QTest::newRow("renamed") << QStringLiteral("rename") << QStringList { "c.jpg" };
    QTest::newRow("name case changed") << QStringLiteral("case") << QStringList { "A.jpg" };
    QTest::newRow("copied") << QStringLiteral("copy") << QStringList { "d.jpg" };
    QTest::newRow("new photo, other file") << QStringLiteral("added") << QStringList { "e.png" };
}

void TestMonitorThread::scanFindsChangedPhotosNew()
{
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/b.jpg"), Qt::blue));
    CJob job = FolderJob(12, in, dir->filePath(QStringLiteral("12.qlf")));
    // LogOf stores the current hashes, so "none" must find nothing new.
    job.Log = LogOf({ in + QStringLiteral("/a.jpg"), in + QStringLiteral("/b.jpg") });
    job.PicCount = 2;

    if (change == QLatin1String("content"))
        QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::green));
    else if (change == QLatin1String("rename"))
        QVERIFY(QFile::rename(in + QStringLiteral("/b.jpg"), in + QStringLiteral("/c.jpg")));
    else if (change == QLatin1String("case"))
        QVERIFY(QFile::rename(in + QStringLiteral("/a.jpg"), in + QStringLiteral("/A.jpg")));
    else if (change == QLatin1String("copy"))
        QVERIFY(QFile::copy(in + QStringLiteral("/a.jpg"), in + QStringLiteral("/d.jpg")));
    else if (change == QLatin1String("added")) {
        QVERIFY(WritePhoto(in + QStringLiteral("/e.png"), Qt::green));
        QVERIFY(WriteFile(in + QStringLiteral("/notes.docx"), "not a photo"));
    }

    CMonitorThread thread;
    thread.ScanForChanges(job, 0);
    QCOMPARE(Names(thread.NewImages), expected);
    // The count rises by one for each new photo: 2 + 1 = 3 in the rows that find one.
    QCOMPARE(job.PicCount, quint16(2 + expected.size()));
    // The log now holds every photo present, known or new.
    QCOMPARE(Names(job.Log), Names(job.CurrentImages));
    // The log loses entries for files that are gone. A rename or case change keeps 2 entries (b
    // replaced by c, or a by A), while a copy or an added photo gives 3.
    QCOMPARE(job.Log.size(),
        change == QLatin1String("none") || change == QLatin1String("content")
                || change == QLatin1String("rename") || change == QLatin1String("case")
            ? 2
            : 3);
    // Every log entry has been rewritten by the scan, with a fresh 32-character MD5 and a nonzero
    // time in place of LogOf's 0.
    for (const SJobImage &image : std::as_const(job.Log)) {
        QVERIFY(image.Path.startsWith(in + QLatin1Char('/')));
        QCOMPARE(image.Hash, FileMd5(image.Path));
        QCOMPARE(image.Hash.size(), 32);
        QVERIFY(image.Time > 0);
    }
}

void TestMonitorThread::countWrapsAndUnsteadyPhotosKeepTheNumbering()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    const QString profile = dir->filePath(QStringLiteral("13.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));

    // One new photo at the top of the count wraps it to 0.
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    CJob job = FolderJob(13, in, profile);
    // PicCount is a quint16, so one new photo takes 65535 + 1 to 0.
    job.PicCount = 65535;
    CMonitorThread thread;
    thread.ScanForChanges(job, 0);
    QCOMPARE(thread.NewImages.size(), 1);
    QCOMPARE(job.PicCount, quint16(0));

    // Four new photos, one of them empty (still being written): three go, numbered from 11.
    job.Log.clear();
    job.PicCount = 10;
    QVERIFY(WritePhoto(in + QStringLiteral("/b.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/c.jpg"), Qt::red));
    QVERIFY(WriteFile(in + QStringLiteral("/d.jpg"), QByteArray()));
    thread.ScanForChanges(job, 0);
    QCOMPARE(thread.NewImages.size(), 4);
    // The empty d.jpg is expected to be dropped from both the new images and the log.
    thread.RemoveUnstableFiles(job);
    QCOMPARE(Names(thread.NewImages),
        QStringList({ QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") }));
    QCOMPARE(Names(job.Log), Names(thread.NewImages));
    // A copy of the list is passed, because GenerateScript takes the batch by reference.
    QList<SJobImage> batch = thread.NewImages;
    const QString script = thread.GenerateScript(job, batch);
    QDomDocument document;
    // The script's count is the job's count less the batch: 14 - 3 = 11, the number of the first
    // photo in the batch.
    QCOMPARE(PropertyText(ParseScript(script, document), QStringLiteral("Monitor"),
                 QStringLiteral("PicCount")),
        QStringLiteral("11"));
    // The count raised by the scan for four photos is not lowered for the one set aside.
    QCOMPARE(job.PicCount, quint16(14));
    QVERIFY(QFile::remove(script));
}

void TestMonitorThread::unsteadyFilesAreSetAside()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    const QString steady = in + QStringLiteral("/steady.jpg");
    const QString empty = in + QStringLiteral("/empty.jpg");
    const QString growing = in + QStringLiteral("/growing.jpg");
    QVERIFY(WritePhoto(steady, Qt::red));
    QVERIFY(WriteFile(empty, QByteArray()));
    QVERIFY(WriteFile(growing, QByteArray(100, 'x')));

    // No profile is needed, because no script is generated here.
    CJob job = FolderJob(14, in, QString());
    CMonitorThread thread;
    // All three lists are filled by hand so each file is known, new and in the log before the
    // check.
    for (const QString &path : { steady, empty, growing }) {
        job.CurrentImages.append({ path, FileMd5(path), 0 });
        thread.NewImages.append({ path, FileMd5(path), 0 });
    }
    job.Log = job.CurrentImages;
    {
        // The writer appends every 5 ms while RemoveUnstableFiles runs, and it stops at the end of
        // this block, before the results are compared.
        CGrowingFile writer(growing, 5);
        thread.RemoveUnstableFiles(job);
    }
    // Both the empty file and the growing file are expected to leave all three lists.
    QCOMPARE(Names(thread.NewImages), QStringList({ QStringLiteral("steady.jpg") }));
    QCOMPARE(Names(job.CurrentImages), QStringList({ QStringLiteral("steady.jpg") }));
    QCOMPARE(Names(job.Log), QStringList({ QStringLiteral("steady.jpg") }));
}

void TestMonitorThread::supportedFormats_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("supported");
    // The extension is expected to be what follows the last dot of the file name, compared without
    // regard to case. Write-only formats and documents are rejected, a bare "jpg" counts as its
    // own extension, and a dot that only appears in a folder name does not count.
    QTest::newRow("jpg") << QStringLiteral("/p/a.jpg") << true;
    QTest::newRow("mixed case") << QStringLiteral("/p/a.JpG") << true;
    QTest::newRow("second extension of a row") << QStringLiteral("/p/a.jpeg") << true;
    QTest::newRow("camera raw") << QStringLiteral("/p/a.cr2") << true;
    QTest::newRow("one-letter extension") << QStringLiteral("/p/a.x") << true;
    QTest::newRow("write-only format") << QStringLiteral("/p/a.json") << false;
    QTest::newRow("document") << QStringLiteral("/p/a.docx") << false;
    QTest::newRow("no dot: whole path") << QStringLiteral("jpg") << true;
    QTest::newRow("no dot in a path") << QStringLiteral("/p/jpg") << false;
    QTest::newRow("dot in a folder only") << QStringLiteral("/p.jpg/a") << false;
}

void TestMonitorThread::supportedFormats()
{
    QFETCH(QString, path);
    QFETCH(bool, supported);
    CMonitorThread thread;
    QCOMPARE(thread.IsSupportedFormat(path), supported);
}

void TestMonitorThread::linkedFoldersAreWalkedOnce()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in + QStringLiteral("/sub")));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/sub/b.jpg"), Qt::red));
    // A link back to the top, and one to the folder beside it.
    QVERIFY(QFile::link(in, in + QStringLiteral("/sub/loop")));
    QVERIFY(QFile::link(in + QStringLiteral("/sub"), in + QStringLiteral("/again")));
    CJob job = FolderJob(15, in, QString());
    job.Subfolders = true;

    CMonitorThread thread;
    thread.ScanForChanges(job, 0);
    // Each photo is expected exactly once despite both links.
    QCOMPARE(
        Names(thread.NewImages), QStringList({ QStringLiteral("a.jpg"), QStringLiteral("b.jpg") }));
    // A relative source is found beside the job profile, whatever the current folder.
    job = FolderJob(15, QStringLiteral("../in"), dir->filePath(QStringLiteral("profiles/15.qlf")));
    job.Subfolders = true;
    const QString current = QDir::currentPath();
    thread.ScanForChanges(job, 0);
    QCOMPARE(thread.NewImages.size(), 2);
    // The scan must not leave the process's current folder changed.
    QCOMPARE(QDir::currentPath(), current);
}

void TestMonitorThread::folderThatNeverSettlesYieldsNothing()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    QVERIFY(WriteFile(in + QStringLiteral("/b.jpg"), QByteArray()));
    CJob job = FolderJob(16, in, QString());
    job.PicCount = 5;

    CMonitorThread thread;
    // Lowers the time the scan waits for the folder to settle, so the test ends after about 1.5
    // seconds.
    thread.QuietFolderLimitMs = 1500;
    {
        // Appending to b.jpg every 50 ms keeps the folder changing for longer than the limit.
        CGrowingFile writer(in + QStringLiteral("/b.jpg"), 50);
        thread.ScanForChanges(job, 0);
    }
    // Even the steady a.jpg is not taken; the whole scan is abandoned, the count stays at 5 and
    // the give-up is traced exactly once.
    QVERIFY(thread.NewImages.isEmpty());
    QCOMPARE(job.PicCount, quint16(5));
    QCOMPARE(TraceCollector::Count(QStringLiteral("giving up this scan")), 1);
}

// A hand-edited store may hold any Type: neither a folder scan nor an FTP walk, and no script.
void TestMonitorThread::jobOfAnotherTypeFindsNothing()
{
    QVERIFY(WritePhoto(dir->filePath(QStringLiteral("a.jpg")), Qt::red));
    const QString profile = dir->filePath(QStringLiteral("24.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    CJob job = FolderJob(24, dir->path(), profile);
    // Type 2 is neither 0 (folder) nor 1 (FTP).
    job.Type = 2;
    CMonitorThread thread;
    // The job's type is also passed as the scan's second argument.
    thread.ScanForChanges(job, job.Type);
    QVERIFY(thread.NewImages.isEmpty() && job.CurrentImages.isEmpty());
    QCOMPARE(job.PicCount, quint16(0));

    QList<SJobImage> images = LogOf({ dir->filePath(QStringLiteral("a.jpg")) });
    // No script is written for this type and the batch list is emptied.
    QCOMPARE(thread.GenerateScript(job, images), QString());
    QVERIFY(images.isEmpty());
    QVERIFY(!QFile::exists(thread.ScriptPath(24)));
    // Neither the FTP listing nor the trace string of the folder walk appears.
    QCOMPARE(TraceCollector::Count(QStringLiteral("GenerateFTPListCurrentImgs")), 0);
    QCOMPARE(TraceCollector::Count(QStringLiteral("_WATCH")), 0);
}

void TestMonitorThread::handOverRecordsTheBatch()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/b.png"), Qt::blue));
    const QString profile = dir->filePath(QStringLiteral("17.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    const QString seen = dir->filePath(QStringLiteral("seen"));
    CMonitorThread::SetMainProgram(MakeFakeProgram(
        QStringLiteral("echo \"$#\" > '%1.count'; cp \"$1\" '%1.qlr'; exit 0").arg(seen)));
    CJob job = FolderJob(17, in, profile);
    job.SilentMode = true;
    // The thread looks its job up by id in the global list, so the job must be appended before it
    // starts.
    GetJobList()->Append(job);

    CWatchThreads threads;
    QSignalSpy begin(&threads, &CWatchThreads::BeginProcessing);
    QSignalSpy end(&threads, &CWatchThreads::EndProcessing);
    QVERIFY(threads.StartJobThread(17));
    QVERIFY(end.wait(30000));
    QCOMPARE(begin.size(), 1);
    // BeginProcessing is expected to carry the job name and its silent flag.
    QCOMPARE(begin.first().at(0).toString(), job.Name);
    QCOMPARE(begin.first().at(1).toBool(), true);

    // The main program gets exactly one argument, the script path.
    QCOMPARE(ReadBytes(seen + QStringLiteral(".count")).trimmed(), QByteArray("1"));
    QDomDocument document;
    QCOMPARE(ImagePaths(ParseScript(seen + QStringLiteral(".qlr"), document)).size(), 2);
    // The watch folder may be removed after EndProcessing is emitted, so this waits for it instead
    // of checking once.
    QTRY_COMPARE(WatchFolders(), QStringList());
    // The thread writes the log and count back into the global list, and they are read from there
    // by id.
    const CJob recorded = *GetJobList()->FindById(17);
    QCOMPARE(
        Names(recorded.Log), QStringList({ QStringLiteral("a.jpg"), QStringLiteral("b.png") }));
    QCOMPARE(recorded.PicCount, quint16(2));
    threads.StopAllThreads();
    // With both photos now in the log, later scans find nothing to hand over.
    QCOMPARE(end.size(), 1); // nothing new afterwards
}

void TestMonitorThread::failedMainProgramLeavesPhotosNew_data()
{
    QTest::addColumn<QString>("program");
    // A nonzero exit, a shell that sends SIGSEGV to itself ($$), and a path where no program
    // exists.
    QTest::newRow("exit code 3") << QStringLiteral("exit 3");
    QTest::newRow("crash") << QStringLiteral("kill -SEGV $$");
    QTest::newRow("cannot start") << QString();
}

void TestMonitorThread::failedMainProgramLeavesPhotosNew()
{
    QFETCH(QString, program);
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    const QString profile = dir->filePath(QStringLiteral("18.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    CMonitorThread::SetMainProgram(
        program.isEmpty() ? dir->filePath(QStringLiteral("absent")) : MakeFakeProgram(program));
    CJob job = FolderJob(18, in, profile);
    job.PicCount = 4;
    GetJobList()->Append(job);

    CWatchThreads threads;
    QSignalSpy begin(&threads, &CWatchThreads::BeginProcessing);
    QSignalSpy end(&threads, &CWatchThreads::EndProcessing);
    QVERIFY(threads.StartJobThread(18));
    QVERIFY(end.wait(30000));
    QTRY_COMPARE(WatchFolders(), QStringList());
    CJob after = *GetJobList()->FindById(18);
    // After a failure no log is kept and the count stays at 4, so the scan's increase is not
    // recorded.
    QVERIFY(after.Log.isEmpty());
    QCOMPARE(after.PicCount, quint16(4));
    // The photo is still new, so the next scan hands it over again.
    QTRY_VERIFY_WITH_TIMEOUT(begin.size() >= 2, 30000);
    threads.StopAllThreads();
}

void TestMonitorThread::stopDuringLongMainProgramReturnsAtOnce()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    const QString profile = dir->filePath(QStringLiteral("19.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    const QString pidFile = dir->filePath(QStringLiteral("pid"));
    const QString scriptFile = dir->filePath(QStringLiteral("script"));
    CMonitorThread::SetMainProgram(
        MakeFakeProgram(QStringLiteral("echo \"$1\" > '%1'; echo $$ > '%2'; exec sleep 120")
                            .arg(scriptFile, pidFile)));
    GetJobList()->Append(FolderJob(19, in, profile));

    CWatchThreads threads;
    QVERIFY(threads.StartJobThread(19));
    // Polls until the pid has been written, which shows that the hand-over is under way.
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(pidFile).trimmed().toLongLong() > 0, 30000);
    const pid_t pid = pid_t(ReadBytes(pidFile).trimmed().toLongLong());

    QElapsedTimer clock;
    clock.start();
    threads.StopAllThreads();
    // Not after the program's two minutes.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(threads.RunningCount(), 0);
    // The program goes on with its script; the job records nothing.
    QCOMPARE(::kill(pid, 0), 0);
    const QString script = QString::fromUtf8(ReadBytes(scriptFile).trimmed());
    // The script stays on disk for the running program.
    QVERIFY(QFile::exists(script));
    QVERIFY(GetJobList()->FindById(19)->Log.isEmpty());
    // Once we ended, a later Monitor's start passes its folder by until the program ends.
    const QString ofEnded
        = Platform::TempWorkFolder() + "/Watch-" + QString::number(EndedProcessId());
    // Renaming the watch folder gives it the name that an ended Monitor's folder would have, with
    // the script and its still-running program inside.
    QVERIFY(QDir().rename(QFileInfo(script).absolutePath(), ofEnded));
    // While the program that was given the folder's script is alive, the folder is expected to be
    // kept.
    CMonitorThread::RemoveWorkFoldersOfEndedMonitors();
    QVERIFY(QFileInfo::exists(ofEnded));
    ::kill(pid, SIGKILL);
    QTRY_VERIFY(!Platform::IsProcessAlive(pid));
    CMonitorThread::RemoveWorkFoldersOfEndedMonitors();
    QVERIFY(!QFileInfo::exists(ofEnded));
}

void TestMonitorThread::intervalZeroNeverScans()
{
    const QString in = dir->filePath(QStringLiteral("in"));
    QVERIFY(QDir().mkpath(in));
    QVERIFY(WritePhoto(in + QStringLiteral("/a.jpg"), Qt::red));
    // The profile is never written, because no batch is ever expected.
    CJob job = FolderJob(20, in, dir->filePath(QStringLiteral("20.qlf")));
    job.Interval = 0;
    GetJobList()->Append(job);

    CWatchThreads threads;
    QSignalSpy begin(&threads, &CWatchThreads::BeginProcessing);
    QVERIFY(threads.StartJobThread(20));
    // The first pass comes a second or two after the start, later on a loaded machine; then
    // more observed seconds pass. The interval is traced once and nothing is scanned.
    QTRY_VERIFY_WITH_TIMEOUT(TraceCollector::Count(QStringLiteral("interval 0")) > 0, 30000);
    // Lets more passes happen, so that a second trace of the interval or a scan would be seen.
    QTest::qWait(2500);
    threads.StopAllThreads();
    QCOMPARE(begin.size(), 0);
    QCOMPARE(TraceCollector::Count(QStringLiteral("CMonitorThread::ScanForChanges")), 0);
    // The zero interval is traced only once, however many passes follow.
    QCOMPARE(TraceCollector::Count(QStringLiteral("interval 0")), 1);
}

void TestMonitorThread::poolRunsAtMostAHundred()
{
    // Every job lies in the same folder and is inactive, so the threads fill the pool without
    // scanning.
    for (int i = 1; i <= CWatchThreads::PoolSize; ++i) {
        CJob job = FolderJob(100 + i, dir->path(), QString());
        job.Active = false; // its thread keeps running without scanning
        GetJobList()->Append(job);
    }
    CWatchThreads threads;
    for (int i = 1; i <= CWatchThreads::PoolSize; ++i)
        QVERIFY(threads.StartJobThread(100 + i));
    QCOMPARE(threads.RunningCount(), CWatchThreads::PoolSize);
    // A full pool refuses another job; job 999 is not even in the list.
    QVERIFY(!threads.StartJobThread(999));

    // A removed job's thread ends by itself and its entry serves the next job.
    GetJobList()->Remove(*GetJobList()->FindById(101));
    // Job 101 was started first and is expected in entry 0, so that entry's thread ends once its
    // job is gone.
    QTRY_VERIFY_WITH_TIMEOUT(!threads.Thread(0)->isRunning(), 10000);
    CJob late = FolderJob(201, dir->path(), QString());
    late.Active = false;
    GetJobList()->Append(late);
    QVERIFY(threads.StartJobThread(201));
    // The freed entry 0 is reused for job 201 rather than a new entry being added.
    QCOMPARE(threads.Thread(0)->JobId.load(), qint64(201));
    QCOMPARE(threads.RunningCount(), CWatchThreads::PoolSize);

    threads.StopAllThreads();
    QCOMPARE(threads.RunningCount(), 0);
}

void TestMonitorThread::mainProgramProcessesDroppedPhotos()
{
    // This test runs the real main program, which must be present at the path MainProgram()
    // returns after init.
    QVERIFY(QFile::exists(CMonitorThread::MainProgram()));
    qputenv("QT_QPA_PLATFORM", "offscreen"); // for the main program started below
    const QString in = dir->filePath(QStringLiteral("watched"));
    const QString out = dir->filePath(QStringLiteral("processed"));
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    const QString profile = dir->filePath(QStringLiteral("21.qlf"));
    // The PNG output format makes the results first.png and second.png in the processed folder.
    QVERIFY(WriteFile(profile, ProfileText(0, out, QString(), QStringLiteral("PNG"))));
    CJob job = FolderJob(21, in, profile);
    job.CreateLog = true;
    job.SilentMode = true;
    GetJobList()->Append(job);

    // Both photos are there before the watch begins: a scan between the two would hand over a
    // batch of one, and the first batch's end is what is awaited below.
    QVERIFY(WritePhoto(in + QStringLiteral("/first.jpg"), Qt::red));
    QVERIFY(WritePhoto(in + QStringLiteral("/second.png"), Qt::blue));

    CWatchThreads threads;
    QSignalSpy end(&threads, &CWatchThreads::EndProcessing);
    QVERIFY(threads.StartJobThread(21));
    // Up to two minutes, to allow for the real program's start-up and conversion.
    QTRY_VERIFY_WITH_TIMEOUT(!end.isEmpty(), 120000);
    threads.StopAllThreads();

    // Both photos are converted and keep their base names; first.jpg becomes first.png.
    QCOMPARE(QDir(out).entryList(QDir::Files, QDir::Name),
        QStringList({ QStringLiteral("first.png"), QStringLiteral("second.png") }));
    // The conversion keeps WritePhoto's 32 by 24 size.
    QCOMPARE(QImage(out + QStringLiteral("/first.png")).size(), QSize(32, 24));
    const CJob recorded = *GetJobList()->FindById(21);
    QCOMPARE(Names(recorded.Log),
        QStringList({ QStringLiteral("first.jpg"), QStringLiteral("second.png") }));
    QCOMPARE(recorded.PicCount, quint16(2));
    QCOMPARE(WatchFolders(), QStringList());
    // The job's own log file lies under the documents folder and is named by the job id, 21.
    const QByteArray jobLog
        = ReadBytes(GetDocumentsFolder() + QStringLiteral("/Quendrasil/Monitor/21.log"));
    QVERIFY2(jobLog.contains("first.jpg"), jobLog.constData());
}

void TestMonitorThread::ftpJobHandsOverDownloads()
{
    CTestFtpServer server;
    // An empty reason means the server started; otherwise the test is skipped with that reason.
    const QString reason = server.Start();
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    // The nested sub folder checks that the job's Subfolders setting reaches into it.
    QVERIFY(QDir().mkpath(server.Root() + QStringLiteral("/photos/sub")));
    QVERIFY(WritePhoto(server.Root() + QStringLiteral("/photos/a.jpg"), Qt::red));
    QVERIFY(WritePhoto(server.Root() + QStringLiteral("/photos/sub/b.png"), Qt::blue));
    const QString profile = dir->filePath(QStringLiteral("22.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    const QString seen = dir->filePath(QStringLiteral("seen"));
    CMonitorThread::SetMainProgram(MakeFakeFtpProgram(seen));

    GetJobList()->Append(FtpJob(22, server.Port(), profile));

    CWatchThreads threads;
    QSignalSpy end(&threads, &CWatchThreads::EndProcessing);
    QVERIFY(threads.StartJobThread(22));
    QVERIFY(end.wait(60000));
    threads.StopAllThreads();

    const QString work
        = QFileInfo(QString::fromUtf8(ReadBytes(seen + QStringLiteral(".path")).trimmed())).path();
    QVERIFY(work.startsWith(Platform::TempWorkFolder() + QStringLiteral("/Watch-")));
    // Downloads go to "<Name>-<Id>", that is "Remote-22", inside the watch folder, and mirror the
    // remote tree.
    const QString downloads = work + QStringLiteral("/Remote-22");
    const QStringList local = { downloads + QStringLiteral("/photos/a.jpg"),
        downloads + QStringLiteral("/photos/sub/b.png") };
    QCOMPARE(QString::fromUtf8(ReadBytes(seen + QStringLiteral(".files")))
                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        local);
    QDomDocument document;
    const QDomElement root = ParseScript(seen + QStringLiteral(".qlr"), document);
    // The script lists the local copies in the same order that find and sort gave them.
    QCOMPARE(ImagePaths(root), local);
    // Folder points to the local copy of the job's Source, not to the remote path.
    QCOMPARE(PropertyText(root, QStringLiteral("Monitor"), QStringLiteral("Folder")),
        downloads + QStringLiteral("/photos/"));
    QCOMPARE(PropertyText(root, QStringLiteral("Monitor"), QStringLiteral("Host")),
        QStringLiteral("127.0.0.1"));
    // The whole watch folder, downloads included, is gone after the hand-over.
    QVERIFY(!QFileInfo::exists(work));
    const CJob recorded = *GetJobList()->FindById(22);
    QCOMPARE(recorded.Log.size(), 2);
    // The log keeps remote paths in walk order, with no hash for FTP entries.
    QCOMPARE(recorded.Log[0].Path, QStringLiteral("/photos/a.jpg"));
    QCOMPARE(recorded.Log[1].Path, QStringLiteral("/photos/sub/b.png"));
    QCOMPARE(recorded.Log[0].Hash, QString());
    QCOMPARE(recorded.PicCount, quint16(2));
}

void TestMonitorThread::stopDuringTransferHandsNothingOver_data()
{
    QTest::addColumn<bool>("download");
    QTest::newRow("download from a slow server") << true;
    QTest::newRow("listing on a server that never answers") << false;
}

// The pool's stop cuts off a transfer the server would keep going for minutes, or until the
// listing's time-out; the stopped pass hands nothing over, records nothing and leaves no
// partial photo, so the photo is taken at the next scan.
void TestMonitorThread::stopDuringTransferHandsNothingOver()
{
    QFETCH(bool, download);
    CTestStallingServer server;
    // The server stalls either the download of the named file or, when download is false, its
    // listing.
    const QString reason = server.Start(download, QStringLiteral("/photos/big.jpg"));
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString remote = server.Root() + QStringLiteral("/photos/big.jpg");
    const QString profile = dir->filePath(QStringLiteral("25.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    const QString seen = dir->filePath(QStringLiteral("seen"));
    CMonitorThread::SetMainProgram(MakeFakeFtpProgram(seen));
    CJob job = FtpJob(25, server.Port(), profile);
    job.PicCount = 3;
    GetJobList()->Append(job);

    CWatchThreads threads;
    QSignalSpy end(&threads, &CWatchThreads::EndProcessing);
    QVERIFY(threads.StartJobThread(25));
    // For a download, this waits until the job's download folder exists and the server reports
    // that a transfer into it has begun; for a listing, it asks the server with an empty folder.
    const auto begun = [&] {
        const QStringList folders = DownloadFolders(QStringLiteral("Remote-25"));
        return download ? !folders.isEmpty() && server.Begun(folders.first())
                        : server.Begun(QString());
    };
    QTRY_VERIFY(begun());
    // Stops while the transfer is held up.
    threads.StopAllThreads();
    QCOMPARE(threads.RunningCount(), 0);
    // A thread let go of ends by itself, cut off by the stop rather than by a time-out.
    QTRY_COMPARE(RunningReleasedThreads(), 0);
    // libcurl reports this message when a callback asks it to abort; exactly one such trace shows
    // that the stop cut off the transfer.
    QCOMPARE(
        TraceCollector::Count(QString::fromUtf8(curl_easy_strerror(CURLE_ABORTED_BY_CALLBACK))), 1);
    // No curl timeout is expected, because the stop came first.
    QCOMPARE(TraceCollector::Count(QStringLiteral("Timeout was reached")), 0);
    QCOMPARE(WatchFolders(), QStringList());
    // No script was handed over and the photo was not recorded, so the count stays at 3.
    QVERIFY(!QFileInfo::exists(seen + QStringLiteral(".qlr")));
    CJob after = *GetJobList()->FindById(25);
    QVERIFY(after.Log.isEmpty());
    QCOMPARE(after.PicCount, quint16(3));
    // The server side notices that the connection was dropped.
    QTRY_VERIFY(server.CutOff());
    if (!download)
        return;

    // The next scan takes the photo, which has become small enough to arrive meanwhile.
    QVERIFY(WritePhoto(remote, Qt::red));
    // The same job is started again with the same id.
    QVERIFY(threads.StartJobThread(25));
    QTRY_VERIFY_WITH_TIMEOUT(!end.isEmpty(), 60000);
    threads.StopAllThreads();
    // The bytes handed over must match the new small photo, with nothing left over from the
    // cut-off download.
    QCOMPARE(ReadBytes(seen + QStringLiteral(".bytes")), ReadBytes(remote));
    after = *GetJobList()->FindById(25);
    QCOMPARE(after.Log.size(), 1);
    QCOMPARE(after.Log.first().Path, QStringLiteral("/photos/big.jpg"));
    // One photo was recorded, so the count goes from 3 to 4.
    QCOMPARE(after.PicCount, quint16(4));
}

// A thread let go of during a download notices its stop only once a fresh thread of the same
// job has downloaded and handed over its batch: the two never share a file, and the old one's
// clean-up removes its own files only.
void TestMonitorThread::threadLetGoOfLeavesItsSuccessorsFilesAlone()
{
    CTestStallingServer server;
    const QString reason = server.Start(true, QStringLiteral("/photos/big.jpg"));
    if (!reason.isEmpty())
        QSKIP(qPrintable(reason));
    const QString profile = dir->filePath(QStringLiteral("26.qlf"));
    QVERIFY(WriteFile(profile, ProfileText(0, QStringLiteral("/out"))));
    const QString seen = dir->filePath(QStringLiteral("seen"));
    // The main program holds the batch until `hold` goes (at the latest with the test's folder).
    const QString hold = dir->filePath(QStringLiteral("hold"));
    QVERIFY(WriteFile(hold, QByteArray()));
    CMonitorThread::SetMainProgram(
        MakeFakeProgram(QStringLiteral("echo \"$1\" > '%1'; while [ -e '%2' ]; do sleep 0.1; done")
                            .arg(seen, hold)));
    GetJobList()->Append(FtpJob(26, server.Port(), profile));

    // Both threads run directly rather than through the pool, so their stops can be timed
    // separately.
    CMonitorThread old;
    CMonitorThread fresh;
    const auto end = qScopeGuard([&] {
        QFile::remove(hold);
        for (CMonitorThread *thread : { &old, &fresh }) {
            thread->StopRequested = true;
            thread->wait();
        }
    });
    old.JobId = 26;
    old.start();
    // Waits until the old thread's download into its own "Remote-26" folder has begun.
    QTRY_VERIFY(!DownloadFolders(QStringLiteral("Remote-26")).isEmpty()
        && server.Begun(DownloadFolders(QStringLiteral("Remote-26")).first()));
    // The photo on the server becomes small; the old download goes on with the big one.
    const QString remote = server.Root() + QStringLiteral("/photos/big.jpg");
    const QString small = server.Root() + QStringLiteral("/small.jpg");
    QVERIFY(WritePhoto(small, Qt::red));
    // std::rename puts the small photo at the remote path in one step, while the old transfer
    // carries on with the big one.
    QCOMPARE(
        std::rename(QFile::encodeName(small).constData(), QFile::encodeName(remote).constData()),
        0);
    fresh.JobId = 26;
    fresh.start();
    // A trailing newline means the echo has written the whole path.
    QTRY_VERIFY_WITH_TIMEOUT(ReadBytes(seen).endsWith('\n'), 60000);
    const QString script = QString::fromUtf8(ReadBytes(seen).trimmed());
    QDomDocument document;
    const QStringList photos = ImagePaths(ParseScript(script, document));
    QCOMPARE(photos.size(), 1);
    // The fresh thread's download is the small photo, and the script lists just that one file.
    QCOMPARE(ReadBytes(photos.first()), ReadBytes(remote));
    // Each thread has its own watch folder.
    QCOMPARE(WatchFolders().size(), 2);

    old.StopRequested = true;
    QVERIFY(old.wait(EventTimeoutMs));
    // When the old thread ends it removes only its own folder; the fresh thread's script and photo
    // stay untouched.
    QCOMPARE(WatchFolders(), QStringList({ QFileInfo(script).path() }));
    QVERIFY(QFile::exists(script));
    QCOMPARE(ReadBytes(photos.first()), ReadBytes(remote));

    QVERIFY(QFile::remove(hold));
    QTRY_COMPARE(WatchFolders(), QStringList());
}

// The test runs under a QCoreApplication, which is why the real main program needs the offscreen
// platform set above.
QUENDRASIL_TEST_MAIN(TestMonitorThread, QCoreApplication)
#include "tst_monitorthread.moc"
