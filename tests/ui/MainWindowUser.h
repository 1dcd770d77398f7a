#pragma once

// What the tests of the main window share: a user who answers its modal windows, a photo, the
// paste that adds photos to Step 1 and the choice of a filter in Step 2's picker.

#include "ScriptedUser.h"
#include "TestMain.h"

#include "DialogProfileSave.h"
#include "DialogProfileSelection.h"
#include "DialogSaveProject.h"
#include "MainPanel1.h"
#include "MainWindow.h"
#include "Settings.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

// Answers the modal windows as a user would: message boxes by the next planned button
// (unplanned ones are closed), file dialogs with the next planned path (empty: cancel), the
// save question and the profile details by their planned answers, other dialogs by the
// planned steps.
class CUser : public CScriptedUser
{
public:
    CUser()
    {
        defaultAnswer = QMessageBox::NoButton;
        rejectUnplanned = false; // the processing window closes itself
    }

    QStringList filePaths;
    QString saveProjectButton = QStringLiteral("buttonCancel");
    QString profileName;
    QString chosenProfile; // the profile chooser's answer; empty: cancel

protected:
    bool Answer(QDialog *dialog) override
    {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            const QString path = filePaths.isEmpty() ? QString() : filePaths.takeFirst();
            QTimer::singleShot(0, files, [files, path]() {
                if (path.isEmpty()) {
                    files->reject();
                    return;
                }
                files->selectFile(path);
                QMetaObject::invokeMethod(files, "accept");
            });
        } else if (auto *question = qobject_cast<CDialogSaveProject *>(dialog)) {
            const QString name = saveProjectButton;
            QTimer::singleShot(0, question,
                [question, name]() { question->findChild<QPushButton *>(name)->click(); });
        } else if (auto *chooser = qobject_cast<CDialogProfileSelection *>(dialog)) {
            const QString path = chosenProfile;
            QTimer::singleShot(0, chooser, [chooser, path]() {
                chooser->selected.path = path;
                chooser->done(path.isEmpty() ? 0 : 1);
            });
        } else if (auto *details = qobject_cast<CDialogProfileSave *>(dialog)) {
            const QString name = profileName;
            QTimer::singleShot(0, details, [details, name]() {
                details->name = name;
                details->accept();
            });
        } else {
            return false;
        }
        return true;
    }
};

// Settings under which the window's start waits for no person and starts no other program; the
// run writes its log.
inline void SettleStartSettings()
{
    WriteSettingInt(QString::fromLatin1(SettingsKey::ShowStartupWizard), 0);
    WriteSettingInt(QString::fromLatin1(SettingsKey::MonitorLaunch), 0);
    WriteSettingInt(QString::fromLatin1(SettingsKey::CheckNewAutoCheck), 0);
    WriteSettingInt(QString::fromLatin1(SettingsKey::WriteBatchLog), 1);
    WriteSettingInt(QStringLiteral("GUI/MainWindow.ShowTipAfterProfile"), 0);
    // The invitation after every third start's first run would wait for a click.
    WriteSettingInt(QStringLiteral("GUI/DialogSocial.Show"), 0);
}

inline QString WritePhoto(const QString &path)
{
    QImage photo(48, 32, QImage::Format_RGB32);
    photo.fill(QColor(200, 90, 40));
    return photo.save(path, "JPEG") ? path : QString();
}

// Pastes the photos into Step 1's list with Ctrl+V, as a user does.
inline void PastePhotos(MainWindow &window, const QList<QUrl> &urls)
{
    auto *data = new QMimeData;
    data->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(data);
    QListWidget *photos = window.Panel1()->PhotoList();
    const int before = photos->count();
    photos->setFocus();
    QTest::keyClick(photos, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(photos->count(), before + int(urls.size()));
}

// Chooses `filter` in Step 2's filter picker with the mouse, then OK.
inline void PickFilter(QDialog *picker, const QString &filter)
{
    auto *list = picker->findChild<QListWidget *>(QStringLiteral("listFilters"));
    QListWidgetItem *item = list->findItems(filter, Qt::MatchExactly).value(0);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("Ok")), Qt::LeftButton);
}
