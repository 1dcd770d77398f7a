/*
 * Runs the program's main window. The constructor takes the shared singletons, and show() restores
 * the saved geometry. show() then calls Init, which builds three step panels and sends their
 * change signals, queued, to the star in the title; after that it loads any start file, opens the
 * start wizard and starts the update check. ChangePanel keeps the toolbar check marks,
 * m_currentStep and the tab page in step, and treats index 3 as "process". The panels hold a
 * pointer to m_panelSwitching, which is raised around user-driven panel changes, and
 * m_states->quiet is held true while panels are rebuilt from the job. Closing asks to save when
 * any panel is marked modified, and EndUnattended ends the process without returning to the event
 * loop.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "AppInfo.h"
#include "BatchLog.h"
#include "CheckNew.h"
#include "DialogAbout.h"
#include "DialogSaveProject.h"
#include "DialogSettings.h"
#include "FormatSettings.h"
#include "FiltersEnum.h"
#include "Folders.h"
#include "FormatsEnum.h"
#include "HardwareProfile.h"
#include "HelpTopics.h"
#include "ImageCache.h"
#include "ImageEngineSetup.h"
#include "ListFilters.h"
#include "ListImages.h"
#include "MainPanel1.h"
#include "MainPanel2.h"
#include "MainPanel3.h"
#include "Scripts.h"
#include "Settings.h"
#include "StatesList.h"
#include "Trace.h"
#include "UserProfile.h"
#include "WizardStart.h"
#include "platform/DesktopOpen.h"
#include "platform/MagickTemp.h"
#include "platform/Processes.h"
#include "platform/TempFolder.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Default size, used only when no saved geometry exists; InitWindowSettings also centers the
// window on the primary screen with these values.
constexpr int WindowWidth = 794;
constexpr int WindowHeight = 672;
constexpr int MinimumWindowHeight = 670;
// Position in the File menu's action list before which Launch Monitor is inserted; QList::value
// gives null when the menu is shorter, and insertAction with a null anchor appends at the end.
constexpr int FileMenuExitSeparator = 11;

// Prefixes the slot name with the class name, so a log entry reads "MainWindow::show" followed by
// the optional detail.
void Trace(const char *slot, const QString &detail = QString())
{
    LogMessage(QStringLiteral("MainWindow::") + QLatin1String(slot), detail);
}

// Function-local static shared by SetExitHandler and EndUnattended; it holds an empty handler
// until one is set.
MainWindow::ExitHandler &ExitHandlerSlot()
{
    static MainWindow::ExitHandler handler;
    return handler;
}

} // namespace

// Setting an empty handler makes EndUnattended fall back to its own cleanup and process exit.
void MainWindow::SetExitHandler(ExitHandler handler)
{
    ExitHandlerSlot() = std::move(handler);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , form(std::make_unique<Ui::MainWindow>())
{
    Trace("MainWindow");
    // The order of these calls is the order in which the singletons come to life.
    m_photoList = CListImages::instance();
    m_profile = CUserProfile::instance();
    m_formats = CFormatsEnum::instance();
    m_filters = CFiltersEnum::instance();
    m_filterChain = CListFilters::instance();
    m_states = CStatesList::instance();
    m_hardware = CHardwareProfile::instance();
    m_imageCache = CImageCache::instance();
    // Made after the singletons, which it uses, so that they come to life in the order above.
    m_checkNew = std::make_unique<CCheckNew>();

    // setupUi must run before anything below or in show() touches the form's widgets or menus.
    form->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // A filter on the application object sees every event in the program, including the FileOpen
    // event the platform sends to the application itself.
    qApp->installEventFilter(this);

    // While the start is unattended, version warnings go to the log instead of a modal box that
    // would block the run. The lambda captures this, so the destructor clears the handler before
    // the window goes away.
    CScripts::SetVersionWarningHandler([this](const QString &text) {
        if (m_unattendedStart)
            LogMessage(QStringLiteral("CScripts::LoadDocument"), text);
        else
            QMessageBox::warning(this, QString(), text);
    });
}

// Panels are deleted and nulled before the singletons are released, so AnyPanelChanged and
// EndUnattended see null instead of a dangling pointer.
MainWindow::~MainWindow()
{
    Trace("~MainWindow");
    // Removed first so no further event reaches a window that is being torn down.
    qApp->removeEventFilter(this);
    CScripts::SetVersionWarningHandler({});
    delete m_panel1;
    m_panel1 = nullptr;
    delete m_panel2;
    m_panel2 = nullptr;
    delete m_panel3;
    m_panel3 = nullptr;
    CListImages::DeleteInstance();
    CListFilters::DeleteInstance();
    CUserProfile::DeleteInstance(); // writes the program settings back
    CFormatsEnum::DeleteInstance();
    CFiltersEnum::DeleteInstance();
    CStatesList::DeleteInstance();
    CHardwareProfile::DeleteInstance();
    CImageCache::DeleteInstance();
}

// Replaces the plain QWidget::show with the whole startup sequence. Init must run before the start
// file is dispatched, because loading needs the panels that Init creates.
void MainWindow::show()
{
    Trace("show");
    Trace("show", QString::asprintf("devicePixelRatio: %.02f", qApp->devicePixelRatio()));
    InitWindowSettings();
    Init();

    const QString path = m_documentPath;
    // Text after the last dot. With no dot, lastIndexOf gives -1, so mid(0) returns the whole
    // path; for example "C:/jobs/a.qlr" gives "qlr", while "readme" gives "readme", which does not
    // match.
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    resize(size());
    // True only when a start file was given and it has the script extension; it decides whether
    // the window and the wizard appear.
    const bool scriptStart = m_startFileGiven && extension == QLatin1String("qlr");
    RemoveStaleTemporaryFiles(); // before a script can end the program
    if (m_startFileGiven) {
        Trace("StartLoadingFile");
        DispatchByExtension(path);
        // A script that did not end the program leaves an ordinary, attended window.
        m_unattendedStart = false;
    }
    // A script with command value 0 has ended the program inside the dispatch.
    if (!(scriptStart && m_commandValue == CScripts::RunAndEnd))
        QWidget::show();
    // The wizard runs modally and blocks here until the user closes it; a script start skips it
    // entirely.
    if (!scriptStart) {
        CWizardStart wizard(this);
        wizard.exec();
    }
    // Runs after two seconds with panel 1 as the receiver, so the tip is dropped if that panel is
    // destroyed first.
    QTimer::singleShot(2000, m_panel1, &CMainPanel1::ShowAddPhotoTip);
    // The profile chooser opens only on a plain start with no file, and only when the profile asks
    // for it.
    if (!m_startFileGiven && m_profile->ShowProfiles) {
        Trace("on_actionSelect_Profile_triggered");
        StartLoadingProfile(QString());
    }

    m_checkNew->setModal(true);
    // The startup check sets Automatic to 1 and passes the primary screen's rectangle, or an empty
    // QRect when there is none; the menu command sets 0 and passes the window's geometry instead.
    m_checkNew->Automatic = 1;
    m_checkNew->CenterRect = QGuiApplication::primaryScreen()
        ? QGuiApplication::primaryScreen()->geometry()
        : QRect();
    m_checkNew->ScreenCount = int(QGuiApplication::screens().size());
    m_checkNew->show();
}

void MainWindow::RemoveStaleTemporaryFiles()
{
    Trace("show", QStringLiteral("Check & clean IM temporary files"));
    // Only files of our own processes that have ended: another run may be using its files.
    const auto trace = [](const QString &name) { Trace("show", name + QStringLiteral("deleted")); };
    Platform::RemoveStaleMagickFiles(trace);
    // What killed runs left for an upload or e-mail; files left for the user stay.
    Platform::RemoveStaleProcessFolders(QStringLiteral("Run"), trace);
}

// Reads the saved geometry. Without one, it uses the default size centered on the primary screen:
// on a 1920x1080 screen the window goes to x = 960 - 397 = 563 and y = 540 - 336 = 204.
void MainWindow::InitWindowSettings()
{
    Trace("InitWindowSettings");
    setMinimumHeight(MinimumWindowHeight);
    const QByteArray geometry
        = ReadSettingBytes(QStringLiteral("Settings/MainWindow.WindowGeometry"), QByteArray());
    if (geometry.isEmpty()) {
        resize(WindowWidth, WindowHeight);
        const QRect screen = QGuiApplication::primaryScreen()
            ? QGuiApplication::primaryScreen()->geometry()
            : QRect(0, 0, WindowWidth, WindowHeight);
        move(int(screen.width() * 0.5 - WindowWidth * 0.5),
            int(screen.height() * 0.5 - WindowHeight * 0.5));
        return;
    }
    restoreGeometry(geometry);
    // Version 0 matches the saveState(0) in closeEvent; a mismatch would make restoreState refuse
    // the data.
    restoreState(ReadSettingBytes(QStringLiteral("Settings/MainWindow.WindowState"), QByteArray()), 0);
}

// Builds the panels, connections, toolbar, menus and status bar. m_states->quiet stays true for
// the whole build and is released just before the single PushState at the end, so the state list
// starts with the fully built job.
void MainWindow::Init()
{
    Trace("Init");
    m_states->quiet = true;
    m_profile->LoadSettings();
    m_imageCache->SetHighDpi(m_hardware->IsHighDpi());
    m_imageCache->SetDarkTheme(m_profile->IsDarkTheme());
    LoadLocalizedResource();
    if (m_profile->MonitorLaunch)
        LaunchMonitor();
    m_filters->GenerateList();

    m_panel1 = new CMainPanel1(this);
    m_panel2 = new CMainPanel2(this);
    // Panel 2 needs panel 1's photo list before its own Init runs.
    m_panel2->Panel1PhotoList = m_panel1->PhotoList();
    m_panel2->Init();
    m_panel3 = new CMainPanel3(this);
    // Gives CMainPanel3 a static function that opens the format settings dialog modally, casts
    // formatKind to EFormatSettingsKind, and reports true only when the user accepts.
    CMainPanel3::SetFormatSettingsRunner(
        [](QWidget *parent, int formatKind, const QString &title) {
            CFormatSettings dialog(parent);
            dialog.kind = EFormatSettingsKind(formatKind);
            dialog.setWindowTitle(title);
            return dialog.exec() == QDialog::Accepted;
        });
    // Hidden until the tab widget takes them in and decides which one is current.
    m_panel1->hide();
    m_panel2->hide();
    m_panel3->hide();
    m_panelSwitching = false;
    // Both panels keep this pointer. The window outlives them, because the destructor deletes the
    // panels first, so the flag they read is always live.
    m_panel1->SetPanelSwitchFlag(&m_panelSwitching);
    m_panel2->SetPanelSwitchFlag(&m_panelSwitching);

    // Queued, so a FileOpen caught in eventFilter loads the file later from the event loop, not
    // inside event delivery.
    connect(this, &MainWindow::SignalStartLoadingFile, this, &MainWindow::StartLoadingFile,
        Qt::QueuedConnection);
    // Every change signal is queued, so the star in the title changes after the emitting panel's
    // call has returned.
    connect(m_panel3, &CMainPanel3::SignalChanges, this, &MainWindow::SignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel3, &CMainPanel3::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel2, &CMainPanel2::SignalChanges, this, &MainWindow::SignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel2, &CMainPanel2::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel2, &CMainPanel2::SignalListFiltersChanged, this,
        &MainWindow::UpdateImagesAndFiltersCount, Qt::QueuedConnection);
    connect(m_panel1, &CMainPanel1::SignalReloadThumbsInPanel2, m_panel2,
        &CMainPanel2::SlotReloadThumbsInPanel2, Qt::QueuedConnection);
    connect(m_panel1, &CMainPanel1::SignalChanges, this, &MainWindow::SignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel1, &CMainPanel1::UnsignalChanges, this, &MainWindow::UnsignalProjectChanges,
        Qt::QueuedConnection);
    connect(m_panel1, &CMainPanel1::SignalListImagesChanged, this,
        &MainWindow::UpdateImagesAndFiltersCount, Qt::QueuedConnection);
    connect(m_states, &CStatesList::EnableUndo, this, &MainWindow::UndoEnable, Qt::QueuedConnection);
    connect(m_states, &CStatesList::EnableRedo, this, &MainWindow::RedoEnable, Qt::QueuedConnection);
    connect(m_profile, &CUserProfile::UpdateStatusBar, this, &MainWindow::OnThPreviewStatus,
        Qt::QueuedConnection);

    m_ctrlS = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this, nullptr, nullptr,
        Qt::WindowShortcut);
    connect(m_ctrlS, &QShortcut::activated, this, &MainWindow::OnCtrlS);

    // Pages 0 to 2 match step indexes 0 to 2. Page 3 is a blank placeholder that ChangePanel never
    // makes current, because index 3 is redirected to processing.
    form->tabWidget->insertWidget(0, m_panel1);
    form->tabWidget->insertWidget(1, m_panel2);
    form->tabWidget->insertWidget(2, m_panel3);
    form->tabWidget->insertWidget(3, new QWidget(this));

    m_toolBar = addToolBar(tr("Wizard Steps"));
    // saveState and restoreState identify toolbars by object name, so this name keeps the bar's
    // saved position across runs.
    m_toolBar->setObjectName(QStringLiteral("Wizard Steps"));
    m_toolBar->setMovable(false);

    ChangeTheme();

    QMenu *view = form->menuView;
    // value(0) is null for an empty menu, and then insertAction simply appends.
    QAction *firstView = view->actions().value(0);
    auto *wizardSteps = new QAction(tr("&Wizard Steps"), this);
    view->insertAction(firstView, wizardSteps);
    wizardSteps->setCheckable(true);
    wizardSteps->setChecked(true);
    connect(wizardSteps, &QAction::triggered, this, &MainWindow::on_actionWizard_Steps_triggered);
    view->insertSeparator(firstView);

    QMenu *file = form->menuFile;
    QAction *exitSeparator = file->actions().value(FileMenuExitSeparator);
    auto *launchMonitor = new QAction(tr("Launch Monitor"), this);
    file->insertAction(exitSeparator, launchMonitor);
    connect(launchMonitor, &QAction::triggered, this, &MainWindow::LaunchMonitor);
    // Inserted before the new action, so the separator sits between the earlier File entries and
    // Launch Monitor.
    file->insertSeparator(launchMonitor);

    // Selects step 0, which checks the first step button and shows panel 1.
    ChangePanel(0);
    InitStatusBar();
    m_documentName.clear();
    ResetAppTitle();

    m_states->quiet = false;
    m_states->PushState();

    // The counter is incremented and stored on each Init; the first run reads 0 and stores 1.
    const int launches = ReadSettingInt(QStringLiteral("Settings/LaunchCounter"), 0) + 1;
    WriteSettingInt(QStringLiteral("Settings/LaunchCounter"), launches);
    m_profile->LaunchCounter = launches;
    // Only from here on does eventFilter emit the load signal. Before this, a FileOpen just
    // records the path for show() to dispatch.
    m_initFinished = true;
}

// Rebuilds the bar as a fixed 32-pixel gap, a spring, four equal-width step buttons, a second
// spring and Help. m_stepActions keeps the step order, so ChangePanel(QAction *) can turn an
// action into a step index with indexOf.
void MainWindow::InitToolBar()
{
    Trace("InitToolBar");
    m_toolBar->clear();
    // Cleared from the bar, the old actions and spacers would linger as hidden children.
    qDeleteAll(m_stepActions);
    m_stepActions.clear();
    qDeleteAll(m_toolBarExtras);
    m_toolBarExtras.clear();

    auto *leftGap = new QWidget(m_toolBar);
    auto *gapLayout = new QHBoxLayout(leftGap);
    gapLayout->setSpacing(0);
    leftGap->setMinimumSize(32, 0);
    leftGap->setMaximumSize(32, 0);
    m_toolBar->addWidget(leftGap);
    m_toolBarExtras << leftGap;
    auto *leftSpring = new QWidget(m_toolBar);
    leftSpring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    leftSpring->setMaximumHeight(0);
    m_toolBar->addWidget(leftSpring);
    m_toolBarExtras << leftSpring;

    // A whole-number ratio of at least 1, truncated (1.5 gives 1). The icon width is 64/ratio, so
    // ratio 1 gives 64x32 and ratio 2 gives 32x32.
    const int ratio = std::max(1, int(qApp->devicePixelRatio()));
    // Positions 0 to 3 supply the step icons and position 4 the Help icon; QList::value gives an
    // empty QIcon if the strip yields fewer.
    const QList<QIcon> icons
        = m_imageCache->StripIcons(QStringLiteral("Icons-WizardSteps.png"), true, 32);

    const QStringList texts { tr("Add Photos"), tr("Edit Photos"), tr("Setup"), tr("Process") };
    const QStringList tips { tr("Step 1 - Add all the photos you want to edit"),
        tr("Step 2 - Set the graphic filters that will be applied on all selected photos"),
        tr("Step 3 - Select the output path and image format for the edited photos"),
        tr("When you are ready select Process to have all your photos edited") };
    for (int index = 0; index < texts.size(); ++index) {
        auto *action = new QAction(texts.at(index), this);
        action->setIcon(icons.value(index));
        action->setCheckable(true);
        action->setChecked(false);
        action->setToolTip(tips.at(index));
        m_stepActions.append(action);
        m_toolBar->addAction(action);
    }
    // Every step button is set to the widest button's size hint, so all four share one width; an
    // action without a widget is skipped.
    int widest = 0;
    for (QAction *action : std::as_const(m_stepActions)) {
        QWidget *button = m_toolBar->widgetForAction(action);
        if (!button)
            continue;
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        widest = std::max(widest, button->sizeHint().width());
    }
    for (QAction *action : std::as_const(m_stepActions)) {
        if (QWidget *button = m_toolBar->widgetForAction(action))
            button->setMinimumWidth(widest);
    }

    auto *rightSpring = new QWidget(m_toolBar);
    rightSpring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    rightSpring->setMaximumHeight(0);
    m_toolBar->addWidget(rightSpring);
    QAction *help = m_toolBar->addAction(icons.value(4), tr("Help"));
    m_toolBarExtras << rightSpring << help;

    // The toolbar object survives rebuilds, so a second connect would call ChangePanel twice per
    // click. Help and spacer actions also fire actionTriggered, but indexOf gives -1 for them, and
    // ChangePanel rejects that.
    if (!m_toolBarConnected) {
        connect(m_toolBar, &QToolBar::actionTriggered, this,
            qOverload<QAction *>(&MainWindow::ChangePanel));
        m_toolBarConnected = true;
    }
    // The help action is new with every rebuild, so it is connected every time.
    connect(help, &QAction::triggered, this, &MainWindow::OnButtonHelpClicked);
    m_toolBar->setIconSize(QSize(64 / ratio, 32));
    setUnifiedTitleAndToolBarOnMac(true);

    // The rebuilt buttons show the current step again (after a theme change).
    for (int index = 0; index < m_stepActions.size(); ++index)
        m_stepActions.at(index)->setChecked(index == m_currentStep);
}

// With right-to-left direction, the widget inserted at position 0 sits at the bar's right edge,
// and the spring pushes m_secondStatus to the other side. The preview label stays hidden until
// OnThPreviewStatus has text.
void MainWindow::InitStatusBar()
{
    QStatusBar *bar = form->statusBar;
    bar->setLayoutDirection(Qt::RightToLeft);
    bar->setContentsMargins(0, 0, 10, 0);
    m_previewStatus = new QLabel(bar);
    m_previewStatus->setFixedSize(250, 15);
    m_previewStatus->setAlignment(Qt::AlignRight);
    m_previewStatus->hide();
    bar->insertWidget(0, m_previewStatus, 0);
    auto *spring = new QWidget(bar);
    spring->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spring, 1);
    m_secondStatus = new QLabel(bar);
    bar->addWidget(m_secondStatus, 0);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every FileOpen is consumed here, whatever branch it takes; all other events pass through to
    // the base class.
    if (event->type() == QEvent::FileOpen) {
        // Kept as delivered: the platform hands over a complete path.
        const QString file = static_cast<QFileOpenEvent *>(event)->file();
        if (m_batchRunning) {
            // Not into the job a run is working on: it is opened once the run has ended.
            Trace("eventFilter", QStringLiteral("Opened after the run: ") + file);
            m_fileOpenedDuringRun = file;
            return true;
        }
        m_documentPath = file;
        m_startFileGiven = true;
        // Before Init has finished, only the path and flag are set, and show() dispatches the file
        // itself.
        if (m_initFinished)
            emit SignalStartLoadingFile();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Normalizes a command-line path: backslashes become slashes, and a relative path is resolved
// against the folder the user started in. For example "photos\a.jpg" started in C:/Users/x becomes
// "C:/Users/x/photos/a.jpg", and after that the current folder becomes the program's folder.
void MainWindow::StartLoadingFileWindows(QString path)
{
    Trace("StartLoadingFileWindows");
    m_startFileGiven = true;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Relative to where the user started us, before the current folder changes below.
    if (!path.isEmpty() && QFileInfo(path).isRelative())
        path = QFileInfo(path).absoluteFilePath();
    m_documentPath = path;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
}

// --- Steps ---------------------------------------------------------------------------------

void MainWindow::ChangePanel(int index)
{
    // Accepts 0 to 3 and ignores anything else, including -1 from ChangePanel(QAction *). For
    // index 3 the loop first checks button 3, and the recursive call re-checks the current step
    // before processing starts; for example, from step 1, Process leaves button 1 checked and the
    // tab on page 1.
    Trace("ChangePanel", QString::number(index));
    if (index < 0 || index > 3)
        return;
    for (int position = 0; position < m_stepActions.size(); ++position)
        m_stepActions.at(position)->setChecked(position == index);
    if (index < 3) {
        m_currentStep = index;
    } else {
        ChangePanel(m_currentStep);
        OnButtonProcess2Clicked();
    }
    form->tabWidget->setCurrentIndex(m_currentStep);
}

void MainWindow::ChangePanel(QAction *action)
{
    Trace("ChangePanel");
    // Help and spacer actions are not in m_stepActions, so indexOf gives -1 and the call does
    // nothing.
    ChangePanel(int(m_stepActions.indexOf(action)));
}

void MainWindow::on_tabWidget_currentChanged(int index)
{
    Trace("on_tabWidget_currentChanged");
    // Panels read the shared flag as true only for the length of this call.
    m_panelSwitching = true;
    ChangePanel(index);
    m_panelSwitching = false;
}

void MainWindow::OnButtonNextClicked()
{
    Trace("OnButtonNextClicked");
    // Next stops at step 2 and Prev stops at step 0; neither reaches the process index 3.
    if (m_currentStep < 2)
        ChangePanel(m_currentStep + 1);
}

void MainWindow::OnButtonPrevClicked()
{
    Trace("OnButtonPrevClicked");
    if (m_currentStep > 0)
        ChangePanel(m_currentStep - 1);
}

void MainWindow::OnButtonHelpClicked()
{
    Trace("OnButtonHelpClicked");
    ShowCurrentPanelHelp();
}

void MainWindow::OnButtonProcess2Clicked()
{
    Trace("OnButtonProcess2Clicked");
    OnPanelConvert(true);
}

void MainWindow::ShowCurrentPanelHelp()
{
    // Indexed by m_currentStep; the range check keeps the lookup inside the three pages.
    static const char *const pages[] = { HelpPage::Step1, HelpPage::Step2, HelpPage::Step3 };
    if (m_currentStep >= 0 && m_currentStep <= 2)
        ShowHelpTopic(QString::fromLatin1(pages[m_currentStep]));
}

void MainWindow::on_actionStep_1_Add_Photos_triggered()
{
    Trace("on_actionStep_1_Add_Photos_triggered");
    m_panelSwitching = true;
    ChangePanel(0);
    m_panelSwitching = false;
}

void MainWindow::on_actionStep_2_Edit_Photos_triggered()
{
    Trace("on_actionStep_2_Edit_Photos_triggered");
    m_panelSwitching = true;
    ChangePanel(1);
    m_panelSwitching = false;
}

void MainWindow::on_actionStep_3_Setup_triggered()
{
    Trace("on_actionStep_3_Setup_triggered");
    ChangePanel(2);
}

void MainWindow::on_actionProcess_triggered()
{
    Trace("on_actionProcess_triggered");
    // Logs both names, then does exactly what the Process button does.
    Trace("OnButtonProcess2Clicked");
    OnPanelConvert(true);
}

void MainWindow::on_actionWizard_Steps_triggered()
{
    Trace("on_actionWizard_Steps_triggered");
    // Shows the bar when it is hidden and hides it otherwise.
    m_toolBar->setVisible(m_toolBar->isHidden());
}

// --- Help and information ------------------------------------------------------------------

void MainWindow::on_actionHelp_Manual_triggered()
{
    Trace("on_actionHelp_Manual_triggered");
    ShowCurrentPanelHelp();
}

void MainWindow::on_actionVideo_Presentations_triggered()
{
    Trace("on_actionVideo_Presentations_triggered");
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::WebSite) + QStringLiteral("/videos/")));
}

void MainWindow::on_actionHow_to_Add_Comments_and_Time_to_Photos_triggered()
{
    Trace("on_actionHow_to_Add_Comments_and_Time_to_Photos_triggered");
    ShowHelpTopic(QString::fromLatin1(HelpPage::TutorialCommentsAndTime));
}

void MainWindow::on_actionHow_to_Resize_and_Rotate_Photos_triggered()
{
    Trace("on_actionHow_to_Resize_and_Rotate_Photos_triggered");
    ShowHelpTopic(QString::fromLatin1(HelpPage::TutorialResizeAndRotate));
}

void MainWindow::on_action_Check_for_New_Version_triggered()
{
    Trace("on_action_Check_for_New_Version_triggered");
    // A manual check sets Automatic to 0 and passes the window's own geometry, unlike the
    // automatic check in show().
    m_checkNew->setModal(true);
    m_checkNew->Automatic = 0;
    m_checkNew->CenterRect = geometry();
    m_checkNew->ScreenCount = int(QGuiApplication::screens().size());
    m_checkNew->show();
}

void MainWindow::on_actionOnline_Support_triggered()
{
    Trace("on_actionOnline_Support_triggered");
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::WebSite) + QStringLiteral("/support/contact/")));
}

void MainWindow::on_actionVisit_Our_Web_Site_triggered()
{
    Trace("on_actionVisit_Our_Web_Site_triggered");
    QDesktopServices::openUrl(QUrl(QLatin1String(AppInfo::WebSite) + QLatin1Char('/')));
}

void MainWindow::on_actionAbout_Us_triggered()
{
    Trace("on_actionAbout_Us_triggered");
    CDialogAbout about(this);
    about.exec();
}

void MainWindow::on_actionSettings_triggered()
{
    Trace("on_actionSettings_triggered");
    CSettings settings(this);
    settings.exec();
}

void MainWindow::on_actionShow_Log_triggered()
{
    Trace("on_actionShow_Log_triggered");
    const QString log = CBatchLog::ProgramLogPath();
    // A missing log file gets a message box instead of an attempt to open it.
    if (!QFileInfo::exists(log)) {
        QMessageBox::warning(this, QString(),
            tr("The log file will be created after the first processing session."));
        return;
    }
    // The desktop's viewer for text files stands in for a fixed editor.
    Platform::OpenLocalPath(log);
}

// --- Title, status and undo ----------------------------------------------------------------

void MainWindow::ResetAppTitle()
{
    // Restores the bare title without a document name or star, and asks panel 3 to reset its
    // output formats.
    Trace("ResetAppTitle");
    setWindowTitle(QStringLiteral("Quendrasil"));
    m_panel3->SetOutputFormats(true);
}

void MainWindow::SetAppTitleExt(const QString &name)
{
    Trace("SetAppTitleExt");
    setWindowTitle(QStringLiteral("Quendrasil - ") + name);
}

void MainWindow::SignalProjectChanges()
{
    Trace("SignalProjectChanges");
    // At most one star is added, however many change signals arrive. UnsignalProjectChanges
    // removes exactly one trailing star, so "Base - trip*" becomes "Base - trip".
    if (!windowTitle().endsWith(QLatin1Char('*')))
        setWindowTitle(windowTitle() + QLatin1Char('*'));
}

void MainWindow::UnsignalProjectChanges()
{
    Trace("UnsignalProjectChanges");
    const QString title = windowTitle();
    if (title.endsWith(QLatin1Char('*')))
        setWindowTitle(title.left(title.size() - 1));
}

void MainWindow::UpdateImagesAndFiltersCount()
{
    Trace("UpdateImagesAndFiltersCount");
}

void MainWindow::OnThPreviewStatus()
{
    Trace("OnThPreviewStatus");
    // The lock guards StatusText, which other code fills through the profile. An empty text hides
    // the label instead of showing a blank one.
    QMutexLocker lock(&m_profile->StatusTextLock);
    const QString text = m_profile->StatusText;
    if (text.isEmpty()) {
        m_previewStatus->hide();
    } else {
        m_previewStatus->setText(text);
        m_previewStatus->show();
    }
}

void MainWindow::UndoEnable(bool enable)
{
    Trace("UndoEnable");
    // Relies on Undo and Redo being the first two entries of the Edit menu.
    form->menuEdit->actions().value(0)->setEnabled(enable);
}

void MainWindow::RedoEnable(bool enable)
{
    Trace("RedoEnable");
    form->menuEdit->actions().value(1)->setEnabled(enable);
}

// Panel 1 is cleared and refilled from the job's image list in order. Panel 2's refreshing flag
// equals afterLoad only during its own refresh and is reset to false right after.
void MainWindow::RebuildPanelsFromJob(bool afterLoad)
{
    m_panel1->ClearLists();
    for (const SImageRecord &record : m_photoList->Images())
        m_panel1->AddPhotoItem(record);
    m_panel1->RefreshPanel();
    m_panel2->refreshing = afterLoad;
    m_panel2->RefreshPanel();
    m_panel2->refreshing = false;
    m_panel3->RefreshPanel();
}

void MainWindow::on_actionUndo_triggered()
{
    Trace("on_actionUndo_triggered");
    // The state is restored first, then the panels are rebuilt from it with quiet held true and
    // released afterwards.
    m_states->Undo();
    m_states->quiet = true;
    RebuildPanelsFromJob(false);
    m_states->quiet = false;
}

void MainWindow::on_actionRedo_triggered()
{
    Trace("on_actionRedo_triggered");
    m_states->Redo();
    m_states->quiet = true;
    RebuildPanelsFromJob(false);
    m_states->quiet = false;
}

void MainWindow::RefreshPanels()
{
    Trace("RefreshPanels");
    // Rebuilds the panels as after a load, then clears all three panels' modified marks so the
    // loaded job does not count as changed.
    RebuildAfterLoad();
    ClearPanelsChanged();
}

void MainWindow::RebuildAfterLoad()
{
    // The caller's quiet setting is saved and restored, not forced to false, so a caller that is
    // already quiet stays quiet.
    const bool quiet = m_states->quiet;
    m_states->quiet = true;
    RebuildPanelsFromJob(true);
    m_states->quiet = quiet;
}

void MainWindow::ClearPanelsChanged()
{
    m_panel1->UnsignalPanelChanged();
    m_panel2->UnsignalPanelChanged();
    m_panel3->UnsignalPanelChanged();
}

bool MainWindow::AnyPanelChanged() const
{
    // Null-checked so the method is safe to call before Init creates the panels or after the
    // destructor has nulled them.
    return (m_panel1 && m_panel1->modified) || (m_panel2 && m_panel2->modified)
        || (m_panel3 && m_panel3->modified);
}

// --- Keys and closing ----------------------------------------------------------------------

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // F1 opens the current step's help. Ctrl+S counts only with Control alone, not Ctrl+Shift+S.
    // Other keys are not passed on to the base class.
    if (event->key() == Qt::Key_F1) {
        ShowCurrentPanelHelp();
        return;
    }
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier)
        OnCtrlS();
}

void MainWindow::on_actionExit_triggered()
{
    Trace("on_actionExit_triggered");
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Trace("closeEvent");
    // Asks only when some panel is marked modified. With a document path, a Yes/No/Cancel box
    // appears, with Yes as the default; without one, the save-project dialog appears. Cancel, or a
    // save that leaves changes behind, keeps the window open; No closes without saving.
    if (AnyPanelChanged()) {
        if (!m_documentPath.isEmpty()) {
            const auto answer = QMessageBox::question(this, QString(),
                tr("Would you like to save your settings?"),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            if (answer == QMessageBox::Cancel) {
                event->ignore();
                return;
            }
            if (answer == QMessageBox::Yes) {
                OnCtrlS();
                // A save that failed or was cancelled keeps the window and the changes.
                if (AnyPanelChanged()) {
                    event->ignore();
                    return;
                }
            }
        } else {
            CDialogSaveProject question(this);
            question.exec();
            if (question.cancel) {
                event->ignore();
                return;
            }
            if (question.yes) {
                Trace("on_actionSave_triggered");
                // A document that is not a project goes through Save As; a project is written to
                // its path only if it is still marked changed.
                if (m_documentKind != ProjectDocument)
                    on_actionSave_As_triggered();
                else if (AnyPanelChanged())
                    SaveProject(m_documentPath);
                if (AnyPanelChanged()) {
                    event->ignore();
                    return;
                }
            }
        }
    }
    // Geometry and state are stored only when the close goes ahead, under the same keys and
    // version that InitWindowSettings reads.
    Trace("SaveWindowSettings");
    WriteSettingBytes(QStringLiteral("Settings/MainWindow.WindowGeometry"), saveGeometry());
    WriteSettingBytes(QStringLiteral("Settings/MainWindow.WindowState"), saveState(0));
    event->accept();
    QMainWindow::closeEvent(event);
}

// --- Unattended end ------------------------------------------------------------------------

void MainWindow::EndUnattended(int code)
{
    // An installed handler takes over completely, and none of the cleanup below runs.
    if (ExitHandlerSlot()) {
        ExitHandlerSlot()(code);
        return;
    }
    // No event loop runs after this: any helper a preview still waits for is ended and the
    // panels' threads are asked to stop; none is waited for, a read may not return.
    EndImageHelpers();
    if (m_panel1)
        m_panel1->StopThreads();
    if (m_panel2)
        m_panel2->StopThreads();
    Platform::ExitProcessNow(code);
}
