#include "DialogFTPWatch.h"
#include "ui_DialogFTPWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

#include "CurlSetup.h"
#include "Folders.h"
#include "HelpTopics.h"
#include "JobName.h"
#include "MainProgramStart.h"
#include "OpenFileChooser.h"
#include "Settings.h"
#include "Trace.h"
#include "WorkerThread.h"
#include "platform/DesktopOpen.h"

namespace {

// Settings keys for the last server details given: Init reads them as defaults and OK writes them.
const QString HostKey = QStringLiteral("Monitor/FTP.Host");
const QString PortKey = QStringLiteral("Monitor/FTP.Port");
const QString UserKey = QStringLiteral("Monitor/FTP.User");
const QString PasswordKey = QStringLiteral("Monitor/FTP.Password");
const QString UseSFTPKey = QStringLiteral("Monitor/FTP.UseSFTP");

// Bounds of an accepted scan interval in seconds; the upper one is the largest quint16.
constexpr int MinimumInterval = 30;
constexpr int MaximumInterval = 65535;
// Limit for the whole test, connection and listing together, passed as CURLOPT_TIMEOUT.
constexpr long TestTimeoutSeconds = 10;

// Base-10 text as a number; text that is no whole number counts as 0.
int ReadNumber(const QString &text)
{
    bool isNumber = false;
    // For example "45" gives 45, while "45s" and "" give 0, which OK's interval check then
    // refuses.
    const int value = text.toInt(&isNumber, 10);
    return isNumber ? value : 0;
}

// libcurl write callback that takes the listing and drops it. Returning size * count tells libcurl
// that every byte was handled; any other count would fail the transfer with a write error.
size_t DiscardListing(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Lets a closing dialog end a test that waits for a silent server without waiting the full
// time-out.
int AbortWhenAsked(void *abortFlag, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero return from libcurl's transfer-info callback aborts the transfer with
    // CURLE_ABORTED_BY_CALLBACK.
    return static_cast<std::atomic_bool *>(abortFlag)->load() ? 1 : 0;
}

} // namespace

// What the test thread leaves for the dialog. Both the thread's lambda and the finished handler
// hold it through a shared_ptr, so it lives until both are done with it.
struct CDialogFTPWatch::STestOutcome
{
    bool handleMade = false;
    CURLcode code = CURLE_OK;
};

CDialogFTPWatch::CDialogFTPWatch(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::CDialogFTPWatch>())
{
    form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Init();
}

CDialogFTPWatch::~CDialogFTPWatch()
{
    // The test holds nothing of the dialog's: it ends by itself at its next progress report.
    if (m_testThread) {
        m_testAbort->store(true);
        ReleaseThread(m_testThread);
    }
}

void CDialogFTPWatch::Init()
{
    LogMessage(QStringLiteral("CDialogFTPWatch::Init"));
    form->editName->setText(Name);
    form->editDescription->setPlainText(Description);

    // Cleared first because Init runs both in the constructor and in every exec; otherwise
    // addItems would add the choices again.
    form->comboScanInterval->clear();
    form->comboScanInterval->addItems({ QStringLiteral("30"), QStringLiteral("60"),
        QStringLiteral("90"), QStringLiteral("120") });
    // The job's interval is shown as edit text even when it is none of the four choices.
    form->comboScanInterval->setEditText(QString::number(Interval));
    form->checkOverwrite->setChecked(Overwrite);
    form->checkLog->setChecked(CreateLog);

    // The path depends on Id, which callers set after construction; the Init that exec runs
    // computes it again.
    m_logPath = GetDocumentsFolder() + QStringLiteral("/Quendrasil/Monitor/") + QString::number(Id)
        + QStringLiteral(".log");
    form->linkShowLog->setText(QStringLiteral("<a href =\"")
        + QUrl::fromLocalFile(m_logPath).toString(QUrl::FullyEncoded) + QStringLiteral("\">")
        + tr("Show log") + QStringLiteral("</a>"));
    // The link is only shown when the log file already exists.
    form->linkShowLog->setVisible(QFileInfo(m_logPath).isFile());
    form->checkSilentMode->setChecked(SilentMode);

    // Empty job fields take the remembered settings. Port 0 does too, and with no stored port the
    // edit shows 0.
    form->editHost->setText(Host.isEmpty() ? ReadSettingString(HostKey, QString()) : Host);
    form->editPort->setText(QString::number(Port != 0 ? Port : ReadSettingInt(PortKey, 0)));
    form->checkUseSFTP->setChecked(UseSFTP);
    form->editUsername->setText(
        Username.isEmpty() ? ReadSettingString(UserKey, QString()) : Username);
    form->editPassword->setText(
        Password.isEmpty() ? ReadSettingString(PasswordKey, QString()) : Password);

    form->editPathFolder->setText(Source);
    form->checkSubfolders->setChecked(Subfolders);
    form->comboSearchMask->clear();
    form->comboSearchMask->addItems({ QStringLiteral("*.*"), QStringLiteral("*.JPG"),
        QStringLiteral("*.TIF"), QStringLiteral("*.PNG") });
    form->comboSearchMask->setEditText(Mask.isEmpty() ? QStringLiteral("*.*") : Mask);

    form->editPathProfile->setText(QDir::toNativeSeparators(Script));
    form->checkReprocess->setChecked(Reprocess);
}

int CDialogFTPWatch::exec()
{
    // Init runs again so that fields set after construction reach the controls; the constructor's
    // Init only saw the defaults.
    Init();
    return QDialog::exec();
}

void CDialogFTPWatch::done(int result)
{
    // Nobody would see the outcome of a test still running.
    if (m_testThread)
        m_testAbort->store(true);
    QDialog::done(result);
}

void CDialogFTPWatch::keyPressEvent(QKeyEvent *event)
{
    // After F1 opens help, the key still goes to QDialog for its usual handling.
    if (event->key() == Qt::Key_F1)
        ShowHelpTopic(QString::fromLatin1(HelpPage::FTPWatch));
    QDialog::keyPressEvent(event);
}

QByteArray CDialogFTPWatch::FolderUrl(const QString &host, const QString &folder, bool useSFTP)
{
    QByteArray url = (useSFTP ? "sftp://" : "ftp://") + host.toUtf8();
    // Without a leading "/" the folder would run into the host name.
    QString path = folder.startsWith(QLatin1Char('/')) ? folder : QLatin1Char('/') + folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return url + PercentEncodedPath(path).toLatin1();
}

void CDialogFTPWatch::Warn(const QString &text)
{
    // A modal box with no title; exec blocks until OK is pressed.
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, this);
    box.exec();
}

void CDialogFTPWatch::on_buttonOK_clicked()
{
    // These fields are copied before any check, so an OK that is refused below has already changed
    // them.
    Name = form->editName->text();
    Description = form->editDescription->toPlainText();
    Source = form->editPathFolder->text();
    Script = WithForwardSlashes(form->editPathProfile->text());
    Subfolders = form->checkSubfolders->isChecked();
    Reprocess = form->checkReprocess->isChecked();
    CreateLog = form->checkLog->isChecked();
    Overwrite = form->checkOverwrite->isChecked();
    SilentMode = form->checkSilentMode->isChecked();
    Mask = form->comboSearchMask->currentText();

    // The watch thread cannot work with a shorter interval, and the job keeps it in 16 bits.
    const QString intervalText = form->comboScanInterval->currentText();
    const int interval = ReadNumber(intervalText);
    // 30 passes, while 29 and 65536 are refused, as is text that is no number (read as 0).
    if (interval < MinimumInterval || interval > MaximumInterval) {
        Warn(tr("The scan interval must be an integer larger than 30."));
        return;
    }
    // The cast cannot cut the value: the check above keeps it within 16 bits.
    Interval = quint16(interval);

    // The server settings are remembered even when a later check fails.
    Host = form->editHost->text();
    WriteSettingString(HostKey, Host);
    Username = form->editUsername->text();
    WriteSettingString(UserKey, Username);
    // The store now holds a password: nobody but its owner may read it.
    RestrictSettingsToOwner();
    Password = form->editPassword->text();
    WriteSettingString(PasswordKey, Password);
    UseSFTP = form->checkUseSFTP->isChecked();
    WriteSettingInt(UseSFTPKey, UseSFTP ? 1 : 0);
    // A port that is no number is stored as 0, both in the job and in the settings.
    Port = ReadNumber(form->editPort->text());
    WriteSettingInt(PortKey, Port);
    RestrictSettingsToOwner();

    if (Script.isEmpty() || Mask.isEmpty() || intervalText.isEmpty() || Name.isEmpty()) {
        Warn(tr("Some fields were not filled."));
        return;
    }
    if (!IsValidJobName(Name)) {
        Warn(tr("The Name field cannot contain any of the following characters")
            + QStringLiteral(": \\ / : * ? \" < > |"));
        return;
    }
    // Server paths are absolute: a folder typed without its leading "/" would otherwise be
    // glued to the host name.
    if (!Source.startsWith(QLatin1Char('/')))
        Source.prepend(QLatin1Char('/'));
    if (!Source.endsWith(QLatin1Char('/')))
        Source += QLatin1Char('/');
    // Script already has "/" separators, so the file checked is the same path the job stores.
    if (!QFileInfo(Script).isFile()) {
        Warn(tr("The task you selected does not exist."));
        return;
    }
    done(1);
}

void CDialogFTPWatch::on_buttonCancel_clicked()
{
    reject();
}

void CDialogFTPWatch::on_buttonTestFTPConnection_clicked()
{
    // A second click while a test runs is ignored; the button also stays disabled until the test
    // ends.
    if (m_testThread)
        return;
    form->labelResultTestConnection->setText(QStringLiteral("..."));
    // The controls are read here, in the window's thread, and captured by value, so the test
    // thread never reads a widget.
    const QByteArray url = FolderUrl(
        form->editHost->text(), form->editPathFolder->text(), form->checkUseSFTP->isChecked());
    const int port = ReadNumber(form->editPort->text());
    const QByteArray user = form->editUsername->text().toUtf8();
    const QByteArray password = form->editPassword->text().toUtf8();

    // The test lists the folder in a thread of its own, so the dialog stays responsive while
    // a server keeps it waiting up to the time-out.
    auto outcome = std::make_shared<STestOutcome>();
    // Each test gets a fresh flag, so a flag set for a test that was let go of cannot stop the
    // next one.
    m_testAbort = std::make_shared<std::atomic_bool>(false);
    auto abortFlag = m_testAbort;
    m_testThread = QThread::create([outcome, url, port, user, password, abortFlag]() {
        RunConnectionTest(outcome.get(), url, port, user, password, abortFlag.get());
    });
    QThread *thread = m_testThread;
    // Runs in the dialog's thread because the context object is this. wait lets the thread return
    // fully before deleteLater, and m_testThread is only cleared while it still points at this
    // thread.
    connect(thread, &QThread::finished, this, [this, thread, outcome]() {
        thread->wait();
        thread->deleteLater();
        if (m_testThread == thread)
            m_testThread = nullptr;
        form->buttonTestFTPConnection->setEnabled(true);
        ShowTestOutcome(*outcome);
    });
    form->buttonTestFTPConnection->setEnabled(false);
    thread->start();
}

void CDialogFTPWatch::ShowTestOutcome(const STestOutcome &outcome)
{
    // Without a handle nothing was tried, so the "..." label is cleared rather than showing an
    // error; otherwise libcurl's text for the code is shown.
    if (!outcome.handleMade)
        form->labelResultTestConnection->clear();
    else if (outcome.code == CURLE_OK)
        form->labelResultTestConnection->setText(tr("Success"));
    else
        form->labelResultTestConnection->setText(
            QString::fromUtf8(curl_easy_strerror(outcome.code)));
}

void CDialogFTPWatch::on_buttonBrowseProfile_clicked()
{
    // Opens in the Profiles folder under the documents folder and shows only .qlf files; if the
    // choice is cancelled, the field keeps its text.
    const QString path = ChooseOpenFile(this, tr("Load Profile"),
        GetDocumentsFolder() + QStringLiteral("/Quendrasil/Profiles"),
        QStringLiteral("Profile Files (*.qlf)"));
    if (!path.isEmpty())
        form->editPathProfile->setText(QDir::toNativeSeparators(path));
}

void CDialogFTPWatch::on_buttonEditProfile_clicked()
{
    // The edit shows native separators; they are turned back to "/" before the profile is opened.
    EditJobProfile(WithForwardSlashes(form->editPathProfile->text()));
}

void CDialogFTPWatch::on_linkShowLog_linkActivated(const QString &)
{
    Platform::OpenLocalPath(m_logPath);
}

void CDialogFTPWatch::RunConnectionTest(STestOutcome *outcome, const QByteArray &url, int port,
    const QByteArray &user, const QByteArray &password, std::atomic_bool *abortFlag)
{
    CURL *handle = NewCurlHandle();
    if (!handle)
        return;
    outcome->handleMade = true;
    // A port outside 0..65535 is refused here; libcurl would otherwise quietly use the
    // scheme's own port and the test could report a server the job will never reach.
    outcome->code = curl_easy_setopt(handle, CURLOPT_PORT, static_cast<long>(port));
    if (outcome->code == CURLE_OK) {
        // The QByteArrays are the thread's own copies and outlive curl_easy_perform, which libcurl
        // needs for the URL it is given.
        curl_easy_setopt(handle, CURLOPT_URL, url.constData());
        curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
        // The test gives up after 10 seconds even while the server keeps sending.
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, TestTimeoutSeconds);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &DiscardListing);
        // libcurl's progress reports are off by default; turning them on lets AbortWhenAsked see
        // the flag while the server is silent.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &AbortWhenAsked);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, abortFlag);
        // DiscardListing drops the listing itself; only the result code is kept.
        outcome->code = curl_easy_perform(handle);
    }
    // Reached whether or not the port was accepted, so the handle is always freed.
    curl_easy_cleanup(handle);
}
