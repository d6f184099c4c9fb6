// The main window's SmartBox flow: the File menu's SmartBox submenu, and
// the Create, Edit and Save steps that move the application's mode.

#include "mainwindow.h"

#include "app.h"
#include "board/boardview.h"
#include "maintoolbar.h"
#include "smartbox/smbcreatedialog.h"
#include "smartbox/smbdatabase.h"
#include "smartbox/smbimportdialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include <algorithm>

namespace {

Norvane::App::Mode mode()
{
    return Norvane::app()->mode();
}

QAction* addEntry(QMenu* menu, const char* text)
{
    // The SmartBox entries keep these English texts in every language.
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setShortcut(QKeySequence());
    return action;
}

} // namespace

void MainWindow::createSmartBoxMenu(QMenu* fileMenu)
{
    m_menuSmartBox = fileMenu->addMenu(QStringLiteral("SmartBox"));
    m_actionSmartBoxEdit = addEntry(m_menuSmartBox, "Edit");
    m_menuSmartBox->addSeparator();
    m_actionSmartBoxCreate = addEntry(m_menuSmartBox, "Create");
    m_actionSmartBoxSave = addEntry(m_menuSmartBox, "Save");
    m_menuSmartBox->addSeparator();
    m_actionSmartBoxImport = addEntry(m_menuSmartBox, "Import");
    m_actionSmartBoxExport = addEntry(m_menuSmartBox, "Export");
    // Until a board is loaded and a set shown there is nothing to create,
    // edit or save.
    m_actionSmartBoxEdit->setEnabled(false);
    m_actionSmartBoxCreate->setEnabled(false);
    m_actionSmartBoxSave->setEnabled(false);

    connect(m_actionSmartBoxEdit, &QAction::triggered, this, &MainWindow::smartBoxEdit);
    connect(m_actionSmartBoxCreate, &QAction::triggered, this, &MainWindow::smartBoxCreate);
    connect(m_actionSmartBoxSave, &QAction::triggered, this, &MainWindow::smartBoxSave);
    connect(m_actionSmartBoxImport, &QAction::triggered, this,
            [this] { smartBoxImportExport(SMBImportDialog::Import); });
    connect(m_actionSmartBoxExport, &QAction::triggered, this,
            [this] { smartBoxImportExport(SMBImportDialog::Export); });
}

// The application's mode feeds the board view.
void MainWindow::setSmartBoxFlowMode(SmartBoxMode mode)
{
    Norvane::app()->setMode(Norvane::App::Mode(mode));
}

void MainWindow::smartBoxImportExport(int type)
{
    // The dialog reports its own failures and says when there is nothing to list.
    SMBImportDialog dialog(this, SMBImportDialog::Type(type));
    dialog.exec();
}

// Measurements not yet stored would be lost: the user decides.
bool MainWindow::confirmDiscardingSmartBox(const QString& question)
{
    bool unsaved = false;
    if (mode() == Norvane::App::SmartBoxCreate) {
        const SMBValue* pending = m_boardView->getSmartBoxNew();
        unsaved = pending && !pending->entries.isEmpty();
    } else if (mode() == Norvane::App::SmartBoxEdit) {
        const SMBValue* shown = SMBDatabase().value(m_boardView->currentSmartBoxId());
        unsaved = shown
                  && std::any_of(shown->entries.begin(), shown->entries.end(),
                                 [](const SMBEntry* e) { return e->modified || e->removed; });
    }
    if (!unsaved)
        return true;
    return QMessageBox::question(this, tr("SmartBox"), question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

// A set chosen in the toolbar's SmartBox menu replaces the markers on the
// board. Changes of a set being edited are not carried over silently: they
// are either kept (the choice is undone) or dropped from the cached copy too,
// so the set never shows values that were not written.
void MainWindow::showSmartBoxSet(const QString& id)
{
    const QString previous = m_boardView->currentSmartBoxId();
    const bool editing = mode() == Norvane::App::SmartBoxEdit;
    if (id != previous
        && !confirmDiscardingSmartBox(
            tr("The SmartBox measurements of the set being created or edited are not "
               "saved. Show another set and leave them unsaved?"))) {
        toolBar()->smartBoxMenuCheck(previous);
        return;
    }
    m_boardView->showSmartboxValues(id);
    if (editing && id != previous && !previous.isEmpty())
        SMBDatabase().discardCached(previous);
    // Once a stored set was shown it can be edited, for the rest of the run.
    m_actionSmartBoxEdit->setEnabled(true);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!confirmDiscardingSmartBox(
            tr("The SmartBox measurements of the set being created or edited are not "
               "saved. Quit and leave them unsaved?"))) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::smartBoxCreate()
{
    if (!confirmDiscardingSmartBox(
            tr("The SmartBox measurements of the set being created or edited are not "
               "saved. Start a new set and leave them unsaved?")))
        return;
    SmbCreateDialog dialog(currentBoardId(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_boardView->clearSmartBoxItems();
    m_boardView->createSmartBox(currentBoardId(), dialog.author(), dialog.name());
    toolBar()->smartBoxMenuUncheck();
    setSmartBoxFlowMode(SmartBoxMode::Create);
    m_actionSmartBoxCreate->setEnabled(false);
    m_actionSmartBoxSave->setEnabled(true);
}

void MainWindow::smartBoxEdit()
{
    if (mode() == Norvane::App::SmartBoxCreate)
        return;
    setSmartBoxFlowMode(SmartBoxMode::Edit);
    m_boardView->setSmartBoxEditMode(true);
    m_actionSmartBoxCreate->setEnabled(false);
    m_actionSmartBoxSave->setEnabled(true);
}

void MainWindow::smartBoxSave()
{
    bool done = false;
    if (mode() == Norvane::App::SmartBoxCreate)
        done = saveNewSmartBox();
    else if (mode() == Norvane::App::SmartBoxEdit)
        done = saveEditedSmartBox();
    if (done)
        finishSmartBoxSave();
}

// Back to viewing after a save. False returns above keep the mode, the
// markers and the actions, so nothing measured is lost.
void MainWindow::finishSmartBoxSave()
{
    setSmartBoxFlowMode(SmartBoxMode::Off);
    m_boardView->setSmartBoxEditMode(false);
    updateSmartboxMenuItems();
    m_actionSmartBoxCreate->setEnabled(true);
    m_actionSmartBoxSave->setEnabled(false);
}

bool MainWindow::saveNewSmartBox()
{
    SMBValue* pending = m_boardView->getSmartBoxNew();
    if (!pending || pending->entries.isEmpty())
        return false;
    for (;;) {
        const SMBResult result = SMBDatabase().import({pending}, true);
        if (result.ok)
            break;
        QMessageBox::warning(this, tr("SmartBox"), result.error);
        if (result.duplicateIds.isEmpty())
            return false;
        // Another name or author gives the set an id of its own.
        SmbCreateDialog rename(currentBoardId(), this);
        rename.nameField()->setText(pending->description);
        rename.authorField()->setText(pending->author);
        if (rename.exec() != QDialog::Accepted)
            return false;
        pending->author = rename.author();
        pending->description = rename.name();
    }
    m_boardView->clearSmartBoxItems();
    return true;
}

bool MainWindow::saveEditedSmartBox()
{
    const QString id = m_boardView->currentSmartBoxId();
    SMBDatabase store;
    SMBValue* set = store.value(id);
    if (!set) {
        if (!store.errorString().isEmpty()) {
            QMessageBox::warning(this, tr("SmartBox"),
                                 tr("The SmartBox set could not be read, so nothing was saved.\n%1")
                                     .arg(store.errorString()));
            return false;
        }
        // Deleted earlier, or never stored: there is nothing to write back.
        m_boardView->clearSmartBoxItems();
        QMessageBox::information(
            this, tr("SmartBox"),
            tr("The SmartBox set being edited is no longer stored; nothing was saved."));
        return true;
    }

    const bool allRemoved = std::all_of(set->entries.begin(), set->entries.end(),
                                        [](const SMBEntry* e) { return e->removed; });
    if (allRemoved) {
        const auto answer =
            QMessageBox::question(this, QStringLiteral("Delete Smartbox Item"),
                                  QStringLiteral("Do you want to delete Smartbox Item completely?"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes) {
            // The stored set stays as it is: show it as it is.
            m_boardView->showSmartboxValues(id);
            return true;
        }
        // Every label of the set was deleted; none may outlive its entry.
        m_boardView->clearSmartBoxItems();
        const SMBResult removed = store.remove(set);
        if (!removed.ok) {
            QMessageBox::warning(this, tr("SmartBox"), removed.error);
            return false;
        }
        return true;
    }

    const SMBResult updated = store.update(set);
    if (!updated.ok) {
        QMessageBox::warning(this, tr("SmartBox"), updated.error);
        return false;
    }
    return true;
}
