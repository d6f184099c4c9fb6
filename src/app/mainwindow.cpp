#include "mainwindow.h"

#include "maintoolbar.h"
#include "widgets/fancytab.h"

#include <QMoveEvent>
#include <QResizeEvent>
#include <QShowEvent>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setMinimumSize(1000, 640);
    m_tabWidget = new FancyTabWidget(this);
    setCentralWidget(m_tabWidget);
}

MainWindow::~MainWindow() = default;

MainToolBar* MainWindow::toolBar() const
{
    return m_tabWidget->toolBar();
}

QStatusBar* MainWindow::statusBar() const
{
    return m_tabWidget->statusBar();
}

void MainWindow::pdfTextSelectionChanged(const QString& text)
{
    toolBar()->setSearchText(text);
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    emit windowMoved(QRect(pos(), size()));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    emit windowMoved(QRect(pos(), size()));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    emit windowWasShown();
}
