/*
 * Shows and steers one batch run held in m_core, turning the core's signals into the progress bar,
 * counts, time, log lines and modal questions, and passing the answers back. The constructor wires
 * every signal first, then Init starts the run; when Start reports nothing to do, the dialog
 * offers OK at once. Cancel, Escape and closing the window all end in reject, which asks before
 * aborting a running batch or upload and refuses when both silent flags are set. It closes the
 * dialog only for a run that never started or has finished. Unattended runs make the main window
 * and the dialog transparent and close themselves when the run ends.
 */
#include "ProcessController.h"
#include "ui_ProcessController.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include <cmath>
#include <limits>

#include "BatchLog.h"
#include "DialogGSWarning.h"
#include "DialogOverwrite.h"
#include "Trace.h"
#include "UserProfile.h"

CProcessController::CProcessController(QWidget *parent)
    : QDialog(parent)
    , form(std::make_unique<Ui::CProcessController>())
{
    form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_core.SetInteractive(true);
    // Connected before Init calls Start, so signals the core sends during Start already reach
    // these slots.
    connect(&m_core, &CBatchCore::OperationsChanged, this, &CProcessController::ProgressOperation);
    connect(&m_core, &CBatchCore::PhotosChanged, this, &CProcessController::ProgressImage);
    connect(&m_core, &CBatchCore::LogShown, this, [this](QString line) { UpdateLog(line); });
    connect(&m_core, &CBatchCore::OverwriteQuestion, this, &CProcessController::OverwriteDlg);
    connect(&m_core, &CBatchCore::GhostscriptNotice, this, &CProcessController::DisplayGSMessage);
    connect(&m_core, &CBatchCore::TimeChanged, this, &CProcessController::OnTimer);
    connect(&m_core, &CBatchCore::WorkersFinished, this, &CProcessController::FinishedThread);
    connect(&m_core, &CBatchCore::Finished, this, &CProcessController::RunFinished);
    connect(&m_core, &CBatchCore::WarningRaised, this, &CProcessController::ShowWarning);
    connect(&m_core, &CBatchCore::UploadStarted, this, &CProcessController::InitUploadProgress);
    connect(&m_core, &CBatchCore::UploadProgress, this, &CProcessController::ProgressImageUpload);
    // Only an attended run gets the e-mail prompts; in an unattended run the core is left without
    // them.
    if (!Unattended()) {
        SEmailPrompts prompts;
        prompts.askYesNo = [this](const QString &title, const QString &text) {
            // Only Yes counts as yes; No or closing the box gives false.
            return QMessageBox::information(this, title, text, QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes;
        };
        prompts.warn = [this](const QString &title, const QString &text) {
            QMessageBox::warning(this, title, text, QMessageBox::Ok);
        };
        m_core.SetEmailPrompts(std::move(prompts));
    }
    Init();
}

// The core stops and joins any worker still running, and lets go of an upload or e-mail
// message it asked to stop.
CProcessController::~CProcessController() = default;

// True only when both flags are set: a silent script alone still lets the user abort.
bool CProcessController::Uncancellable()
{
    const SJobSnapshot &job = m_core.Job();
    return job.SilentScript && job.SilentMode;
}

// Either flag is enough; the dialog is then transparent and closes itself when the run ends.
bool CProcessController::Unattended()
{
    const SJobSnapshot &job = m_core.Job();
    return job.SilentScript || job.OutputOptions.HideProcessing;
}

void CProcessController::Init()
{
    if (Unattended()) {
        // Only the first main window found is made transparent; opacity 0 keeps both windows open
        // and working while nothing of them shows.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *window = qobject_cast<QMainWindow *>(widget)) {
                window->setWindowOpacity(0.0);
                break;
            }
        }
        setWindowOpacity(0.0);
    }

    form->buttonOKCancel->setText(tr("Cancel"));
    form->textTime->setText(QStringLiteral("00:00 / NA"));
    // The bracket added here is what SetTitlePercent looks for when it rewrites the percentage.
    setWindowTitle(windowTitle() + QStringLiteral(" (0%)"));
    SetTitlePercent(QStringLiteral("0%"));
    form->linkShowLog->setText(QStringLiteral("<a href =\"file:///") + CBatchLog::ProgramLogPath()
        + QStringLiteral("\">") + tr("Show log") + QStringLiteral("</a>"));
    // The log link and its spacer stay hidden until ShowLogLink runs at the end.
    form->linkShowLog->hide();
    form->textBlank->hide();

    // The core counts the photos and sets the ranges as it starts.
    m_started = m_core.Start();
    if (!m_started) {
        // Nothing to run: the dialog is done at once.
        form->buttonPause->hide();
        OfferClosing();
    }
}

// Turns the single button into the OK that closes the dialog through reject.
void CProcessController::OfferClosing()
{
    // Return and Enter close the summary; Pause, which had the focus, is gone by now.
    form->buttonOKCancel->setText(tr("OK"));
    form->buttonOKCancel->setDefault(true);
    form->buttonOKCancel->setFocus();
}

// Keeps everything before the first '(' and puts the new text in brackets: 'Processing (0%)' with
// '45%' becomes 'Processing (45%)', and a title without a bracket gains ' (45%)'.
void CProcessController::SetTitlePercent(const QString &text)
{
    const QString title = windowTitle();
    const qsizetype bracket = title.indexOf(QLatin1Char('('));
    setWindowTitle((bracket < 0 ? title + QLatin1Char(' ') : title.left(bracket)) + QLatin1Char('(')
        + text + QLatin1Char(')'));
}

void CProcessController::ProgressOperation(int done, int total)
{
    form->progressBar->setRange(0, total);
    form->progressBar->setValue(done);
    // The title copies whatever text the bar shows for done out of total, so the two cannot
    // disagree.
    SetTitlePercent(form->progressBar->text());
}

void CProcessController::ProgressImage(int done, int total)
{
    form->textProgressCount->setText(QString::asprintf("%d / %d", done, total));
}

void CProcessController::InitUploadProgress(int total)
{
    form->buttonOKCancel->setText(tr("Cancel"));
    setWindowTitle(tr("Uploading") + QStringLiteral(" (0%)"));
    form->textProgressCount->setText(QString::asprintf("%d / %d", 0, total));
    form->textTime->clear();
    form->progressBar->setRange(0, total);
    form->progressBar->setValue(0);
    SetTitlePercent(QStringLiteral("0%"));
}

void CProcessController::ProgressImageUpload(int done, int total, double speed)
{
    form->textProgressCount->setText(QStringLiteral("%1 / %2").arg(done).arg(total));
    // Rounded to whole percent: 3 of 8 gives 37.5, shown as 38%; a total of 0 shows 100%.
    const int percent = total > 0 ? int(std::lround(done * 100.0 / total)) : 100;
    form->progressBar->setValue(done);
    SetTitlePercent(QStringLiteral("%1%").arg(percent));
    // A speed beyond what an int holds is shown as the largest one.
    const double shown = std::min(speed, double(std::numeric_limits<int>::max()));
    form->textTime->setText(QString::number(qint64(shown)) + QStringLiteral(" KB/s"));
}

void CProcessController::UpdateLog(QString msg, int nFlag)
{
    // Lines flagged 2 are kept out of the visible log.
    if (nFlag == 2)
        return;
    form->editProcessLog->appendPlainText(msg);
}

void CProcessController::OnTimer(QString timeText)
{
    form->textTime->setText(timeText);
}

// Asks modally about an existing output file and sends the answer back with thIndex, the worker
// that asked.
void CProcessController::OverwriteDlg(QString outPathName, int thIndex)
{
    CDialogOverwrite question(this);
    question.SetPath(outPathName);
    question.exec();
    // The path changes only with an accepted rename.
    m_core.AnswerOverwrite(thIndex, question.Answer(), question.Path());
}

void CProcessController::DisplayGSMessage(QString ext)
{
    LogMessage(QStringLiteral("CProcessController::DisplayGSMessage"), ext);
    // The helper decides whether the notice is shown this time; the log records every call.
    CDialogGSWarning::ShowWhenDue(this, ext);
}

// All workers are done, so Pause has no more use and the button reads OK.
void CProcessController::FinishedThread(SBatchSummary summary)
{
    Q_UNUSED(summary)
    form->buttonPause->hide();
    form->buttonOKCancel->setText(tr("OK"));
}

// Previews restart only outside a script run.
void CProcessController::RunFinished(SBatchSummary summary)
{
    Q_UNUSED(summary)
    OfferClosing();
    ShowLogLink();
    if (!CUserProfile::instance()->ScriptRun) {
        emit Panel1StartPreview(true);
        emit Panel2StartPreview();
    }
    // An unattended run closes itself through reject, which decides from the core's state.
    if (Unattended())
        reject();
}

void CProcessController::ShowLogLink()
{
    form->linkShowLog->show();
    // Keeps the buttons centred.
    form->textBlank->setMinimumWidth(form->linkShowLog->sizeHint().width());
    form->textBlank->show();
}

void CProcessController::ShowWarning(QString text)
{
    QMessageBox::warning(this, QString(), text);
}

// Does nothing once the run has stopped; otherwise it flips pause and the button names the
// opposite action.
void CProcessController::on_buttonPause_clicked()
{
    if (!m_core.IsRunning())
        return;
    if (m_core.IsPaused()) {
        m_core.SetPaused(false);
        form->buttonPause->setText(tr("Pause"));
    } else {
        m_core.SetPaused(true);
        form->buttonPause->setText(tr("Resume"));
    }
}

void CProcessController::on_buttonOKCancel_clicked()
{
    // Cancel and OK are one button; reject works out which it is from the core's state.
    reject();
}

// Escape and the window's close button arrive here as well. A running batch is asked about first,
// then an upload. The dialog itself closes only when the run never started or has finished, so a
// started run that is neither running, uploading nor finished keeps it open.
void CProcessController::reject()
{
    if (m_core.IsRunning()) {
        if (Uncancellable())
            return;
        const auto choice = QMessageBox::question(this, QString(),
            tr("Photo processing not completed. Abort the operation?"),
            QMessageBox::Yes | QMessageBox::No);
        // The run may have ended while the question was open; then there is nothing to stop.
        if (choice == QMessageBox::Yes)
            m_core.Abort();
        return;
    }
    if (m_core.IsUploading()) {
        if (Uncancellable())
            return;
        const auto choice = QMessageBox::question(this, QString(),
            tr("Upload not completed. Abort the operation?"), QMessageBox::Yes | QMessageBox::No);
        if (choice == QMessageBox::Yes)
            m_core.AbortUpload();
        return;
    }
    if (!m_started || m_core.IsFinished())
        QDialog::reject();
}
