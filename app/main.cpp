#include "AppInfo.h"
#include "DialogRename.h"
#include "ImageEngineSetup.h"
#include "MainPanel2.h"
#include "MainWindow.h"
#include "NativeLookingApplication.h"
#include "Trace.h"
#include "WorkerThread.h"
#include "platform/MagickTemp.h"
#include "platform/Processes.h"

int main(int argc, char *argv[])
{
    LogMessage(QStringLiteral("main"));
    // Kept for the Windows build; Qt 6 always scales for high DPI.
    qputenv("QT_DEVICE_PIXEL_RATIO", "auto");
    QCoreApplication::setOrganizationName(QString::fromLatin1(AppInfo::OrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(AppInfo::ApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AppInfo::Version));

    auto *application = new NativeLookingApplication(argc, argv);
    // ImageMagick reads its temporary folder once, as it starts.
    Platform::PrepareMagickTemporaryFolder();
    InitializeImageEngine(argv[0]);

    // Before the window: Step 2 enables its custom-names button only when a runner is set.
    CMainPanel2::SetRenameDialogRunner(&CDialogRename::Run);
    auto *window = new MainWindow();
    if (argc >= 2)
        window->StartLoadingFileWindows(QString::fromUtf8(argv[1]));
    window->show();
    const int result = QApplication::exec();
    // Previews may still wait for a helper (Ghostscript): ended here, their reads end too.
    EndImageHelpers();
    delete window;
    // The window let go of its threads without waiting. One still in a read that does not
    // return (a file on a mount that never answers) must not keep the program alive, nor see
    // the engine torn down under it.
    if (!EndReleasedThreads(QDeadlineTimer(ReleasedThreadsGraceMs)))
        Platform::ExitProcessNow(result);
    delete application;
    return result;
}
