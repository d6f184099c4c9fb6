#include "pdfwindow.h"

#include "pdftoolbar.h"
#include "qpdfdocument.h"
#include "qpdfview.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMoveEvent>
#include <QStatusBar>

#include <cmath>

namespace {

constexpr int kDockGap = 16;
constexpr int kWidth = 500;

} // namespace

PdfWindow::PdfWindow(QWidget* parent)
    : QMainWindow(parent)
{
    hide();

    m_view = new QPdfView(this);
    m_toolBar = new PdfToolBar(this);
    m_document = new QPdfDocument(this);
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::MultiPage);
    m_view->setZoomMode(QPdfView::CustomZoom);
    m_view->setZoomFactor(1.0);
    m_toolBar->setPageNavigation(m_view->pageNavigation());

    connect(m_view, &QPdfView::textSelectionChanged, this, &PdfWindow::textSelectionChanged);

    addToolBar(m_toolBar);
    setCentralWidget(m_view);

    connect(m_toolBar, &PdfToolBar::clickedZoomInButton, this, &PdfWindow::zoomIn);
    connect(m_toolBar, &PdfToolBar::clickedZoomOutButton, this, &PdfWindow::zoomOut);
    connect(m_toolBar->findEdit(), &QLineEdit::returnPressed, this, &PdfWindow::findNext);
    connect(m_toolBar, &PdfToolBar::clickedFindNextButton, this, &PdfWindow::findNext);
    connect(m_toolBar, &PdfToolBar::clickedFindPrevButton, this, &PdfWindow::findPrev);
}

PdfWindow::~PdfWindow() = default;

void PdfWindow::dockBeside(const QRect& r)
{
    m_attached = true;
    resize(kWidth, r.height());
    mainWindowMoved(r);
}

void PdfWindow::loadAndShowPdf(const QString& path)
{
    const QPdfDocument::DocumentError error = m_document->load(path);
    const QString name = QFileInfo(path).fileName();
    QString problem;
    switch (error) {
    case QPdfDocument::NoError:
        if (m_document->status() != QPdfDocument::Ready)
            problem = tr("The PDF file could not be read: %1").arg(name);
        break;
    case QPdfDocument::FileNotFoundError:
        problem = tr("The file could not be opened: %1").arg(path);
        break;
    case QPdfDocument::InvalidFileFormatError:
        problem = tr("Not a PDF file, or a damaged one: %1").arg(name);
        break;
    case QPdfDocument::IncorrectPasswordError:
        problem = tr("The PDF file is protected by a password: %1").arg(name);
        break;
    case QPdfDocument::UnsupportedSecuritySchemeError:
        problem = tr("The PDF file is protected in a way that is not supported: %1").arg(name);
        break;
    case QPdfDocument::UnknownError:
        problem = tr("The PDF file could not be read: %1").arg(name);
        break;
    }
    if (problem.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(problem);
    show();
}

void PdfWindow::unload()
{
    m_document->close();
    statusBar()->clearMessage();
}

void PdfWindow::findText(const QString& text)
{
    if (text.isEmpty())
        return;
    m_view->findText(text.section(QLatin1Char('-'), 0, 0), 0, true);
}

void PdfWindow::zoomIn()
{
    m_view->setZoomFactor(m_view->zoomFactor() * M_SQRT2);
}

void PdfWindow::zoomOut()
{
    m_view->setZoomFactor(qMax(1.0, m_view->zoomFactor() / M_SQRT2));
}

void PdfWindow::findNext()
{
    const QString text = m_toolBar->findEdit()->text();
    if (!text.isEmpty())
        m_view->findNext(text, 0);
}

void PdfWindow::findPrev()
{
    const QString text = m_toolBar->findEdit()->text();
    if (!text.isEmpty())
        m_view->findPrev(text, 0);
}

void PdfWindow::mainWindowMoved(const QRect& r)
{
    if (m_attached) {
        m_placedPos = QPoint(r.right() + kDockGap, r.top());
        move(m_placedPos);
        resize(width(), r.height());
    }
    m_mainRect = r;
}

void PdfWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (pos() == m_placedPos)
        return;
    // Dropped with its corner near the main window's top-right corner, the
    // window docks again; anywhere else it stays where it was put.
    const QRect dockSquare(m_mainRect.right(), m_mainRect.top(), 32, 32);
    m_attached = dockSquare.intersects(QRect(pos(), QSize(16, 16)));
    mainWindowMoved(m_mainRect);
}

void PdfWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    emit onWindowClose();
}
