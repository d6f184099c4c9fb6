#include "pdfwindow.h"

#include "dockgeometry.h"
#include "pdftoolbar.h"
#include "qpdfdocument.h"
#include "qpdfview.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <QStatusBar>

#include <cmath>

namespace {

constexpr int kDockGap = 16;
constexpr int kWidth = 500;

// Said alike whether load() finds the file damaged or the opening does later.
QString damagedFileText(const QString& name)
{
    return PdfWindow::tr("Not a PDF file, or a damaged one: %1").arg(name);
}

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
    // A file whose open reads much goes on opening after load() returned:
    // its outcome arrives here.
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        if (status == QPdfDocument::Ready)
            statusBar()->clearMessage();
        else if (status == QPdfDocument::Error && !m_fileName.isEmpty())
            statusBar()->showMessage(damagedFileText(m_fileName));
    });

    addToolBar(m_toolBar);
    setCentralWidget(m_view);

    connect(m_toolBar, &PdfToolBar::clickedZoomInButton, this, &PdfWindow::zoomIn);
    connect(m_toolBar, &PdfToolBar::clickedZoomOutButton, this, &PdfWindow::zoomOut);
    connect(m_toolBar->findEdit(), &QLineEdit::returnPressed, this, &PdfWindow::findNext);
    connect(m_toolBar, &PdfToolBar::clickedFindNextButton, this, &PdfWindow::findNext);
    connect(m_toolBar, &PdfToolBar::clickedFindPrevButton, this, &PdfWindow::findPrev);

    fitToolBar();
    m_dockWidth = qMax(kWidth, minimumWidth());
    resize(m_dockWidth, height());
    updateTitle();
}

PdfWindow::~PdfWindow() = default;

void PdfWindow::dockBeside(const QRect& r)
{
    m_attached = true;
    mainWindowMoved(r);
}

void PdfWindow::setBoardName(const QString& name)
{
    m_boardName = name;
    updateTitle();
}

void PdfWindow::updateTitle()
{
    QStringList parts{QStringLiteral("Norvane")};
    if (!m_boardName.isEmpty())
        parts << m_boardName;
    if (!m_fileName.isEmpty())
        parts << m_fileName;
    setWindowTitle(parts.join(QStringLiteral(" | ")));
}

void PdfWindow::fitToolBar()
{
    // Every control stays in the bar: the window is never narrower than the
    // bar wants, so nothing moves into the bar's extension menu.
    ensurePolished();
    const QMargins margins = contentsMargins();
    setMinimumWidth(m_toolBar->sizeHint().width() + margins.left() + margins.right());
}

void PdfWindow::loadAndShowPdf(const QString& path)
{
    const QPdfDocument::DocumentError error = m_document->load(path);
    const QString name = QFileInfo(path).fileName();
    m_fileName = name;
    updateTitle();
    QString problem;
    switch (error) {
    case QPdfDocument::NoError:
        // Still Loading is not a failure: the status change tells the outcome.
        if (m_document->status() != QPdfDocument::Ready
            && m_document->status() != QPdfDocument::Loading)
            problem = tr("The PDF file could not be read: %1").arg(name);
        break;
    case QPdfDocument::FileNotFoundError:
        problem = tr("The file could not be opened: %1").arg(path);
        break;
    case QPdfDocument::InvalidFileFormatError:
        problem = damagedFileText(name);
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
    m_fileName.clear();
    updateTitle();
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
    m_mainRect = r;
    if (m_attached)
        place();
}

QRect PdfWindow::dockedFrame() const
{
    // The decorations the window manager draws around this window.
    const QSize frame = frameGeometry().size() - size();
    QScreen* screen = QGuiApplication::screenAt(m_mainRect.center());
    if (!screen)
        screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    return dockedGeometry(m_mainRect, qMax(m_dockWidth, minimumWidth()) + frame.width(),
                          minimumWidth() + frame.width(), available, kDockGap);
}

void PdfWindow::place()
{
    // A width the user gave the window is kept; one the screen forced on it
    // is not.
    if (isVisible() && width() != m_placedSize.width())
        m_dockWidth = qMax(width(), minimumWidth());
    // The window manager frames the parent after it was mapped, without a
    // move the parent would report: ask it for its frame now.
    if (QWidget* main = parentWidget())
        m_mainRect = main->frameGeometry();
    const QRect frame = dockedFrame();
    const QSize decoration = frameGeometry().size() - size();
    m_placedPos = frame.topLeft();
    m_placedSize = frame.size() - decoration;
    m_placedDecoration = decoration;
    move(m_placedPos);
    resize(m_placedSize);
}

void PdfWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (pos() == m_placedPos) {
        // The window manager's frame came after the window was placed.
        if (m_attached && frameGeometry().size() - size() != m_placedDecoration)
            place();
        return;
    }
    if (!m_mainRect.isValid())
        return;
    // Dropped with its corner near its docked place, the window docks again;
    // anywhere else it stays where it was put.
    const QRect dockSquare(dockedFrame().topLeft() - QPoint(kDockGap, 0), QSize(32, 32));
    m_attached = dockSquare.intersects(QRect(pos(), QSize(16, 16)));
    if (m_attached)
        place();
}

void PdfWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The window manager's frame is known only now.
    fitToolBar();
    if (m_attached)
        place();
}

void PdfWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
    emit onWindowClose();
}
