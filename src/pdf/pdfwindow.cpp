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
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <optional>

namespace {

constexpr int kDockGap = 16;
constexpr int kWidth = 500;
constexpr qreal kDefaultZoom = 1.0;
// One zoom step of the buttons, and of the wheel per notch.
constexpr int kWheelStep = 120;

// `steps` zoom steps in (positive) or out from `factor`: each a factor of
// the square root of 2, never out below the default zoom.
qreal steppedZoom(qreal factor, int steps)
{
    for (; steps > 0; --steps)
        factor *= M_SQRT2;
    for (; steps < 0; ++steps)
        factor = qMax(kDefaultZoom, factor / M_SQRT2);
    return factor;
}

// Why a file did not open, said alike whether load() finds out or an open
// that goes on in the background does later.
QString problemText(const QPdfDocument& document, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    switch (document.error()) {
    case QPdfDocument::NoError:
        break;
    case QPdfDocument::FileNotFoundError:
        return PdfWindow::tr("The file could not be opened: %1").arg(path);
    case QPdfDocument::InvalidFileFormatError:
        return PdfWindow::tr("Not a PDF file, or a damaged one: %1").arg(name);
    case QPdfDocument::IncorrectPasswordError:
        return PdfWindow::tr("The PDF file is protected by a password: %1").arg(name);
    case QPdfDocument::UnsupportedSecuritySchemeError:
        return PdfWindow::tr("The PDF file is protected in a way that is not supported: %1")
            .arg(name);
    case QPdfDocument::DocumentTooLargeError:
        return PdfWindow::tr("The PDF file has too many pages: it would need about %1 MiB of "
                             "memory, more than the %2 MiB a schematic may use: %3")
            .arg(document.memoryNeeded() >> 20)
            .arg(document.memoryBudget() >> 20)
            .arg(name);
    case QPdfDocument::UnknownError:
        break;
    }
    return PdfWindow::tr("The PDF file could not be read: %1").arg(name);
}

} // namespace

PdfWindow::PdfWindow(QWidget* parent)
    : QMainWindow(parent, parent ? Qt::Tool : Qt::Window)
{
    hide();

    m_view = new QPdfView(this);
    m_toolBar = new PdfToolBar(this);
    m_document = new QPdfDocument(this);
    m_view->setDocument(m_document);
    m_view->setPageMode(QPdfView::MultiPage);
    m_view->setZoomMode(QPdfView::CustomZoom);
    m_view->setZoomFactor(kDefaultZoom);
    m_toolBar->setPageNavigation(m_view->pageNavigation());
    m_view->viewport()->installEventFilter(this);

    connect(m_view, &QPdfView::textSelectionChanged, this, &PdfWindow::textSelectionChanged);
    // A file whose open reads much goes on opening after load() returned:
    // its outcome arrives here.
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status status) {
        if (status == QPdfDocument::Ready)
            statusBar()->clearMessage();
        else if (status == QPdfDocument::Error && !m_filePath.isEmpty())
            statusBar()->showMessage(problemText(*m_document, m_filePath));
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

void PdfWindow::setOverlapArea(QWidget* area)
{
    m_overlapArea = area;
    if (m_attached)
        place();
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
    // Every file opens at the default zoom on its first page, whatever the
    // one before was left at.
    m_view->setZoomFactor(kDefaultZoom);
    // Named before the load, whose outcome may already arrive through the
    // status signal.
    m_filePath = path;
    m_fileName = QFileInfo(path).fileName();
    updateTitle();
    m_document->load(path);
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
    // Still Loading is not a failure: the status change tells the outcome.
    if (m_document->status() == QPdfDocument::Ready
        || m_document->status() == QPdfDocument::Loading)
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(problemText(*m_document, path));
    show();
}

void PdfWindow::unload()
{
    m_document->close();
    // What was looked for belongs to the board the file was opened for.
    m_toolBar->clearFindText();
    statusBar()->clearMessage();
    m_fileName.clear();
    m_filePath.clear();
    updateTitle();
}

bool PdfWindow::hasDocument() const
{
    const QPdfDocument::Status status = m_document->status();
    return status == QPdfDocument::Ready || status == QPdfDocument::Loading;
}

void PdfWindow::bringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        show();
    // Raised only: the keyboard stays with the main window, whose keys step
    // through the net of the pin just clicked.
    raise();
}

void PdfWindow::findText(const QString& text)
{
    if (text.isEmpty())
        return;
    m_view->findText(text.section(QLatin1Char('-'), 0, 0), 0, true);
}

void PdfWindow::zoomIn()
{
    m_view->setZoomFactor(steppedZoom(m_view->zoomFactor(), 1));
}

void PdfWindow::zoomOut()
{
    m_view->setZoomFactor(steppedZoom(m_view->zoomFactor(), -1));
}

bool PdfWindow::wheelZoom(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    // A touchpad turns in small parts of a notch: they add up to steps.
    m_wheelRest += event->angleDelta().y();
    const int steps = m_wheelRest / kWheelStep;
    m_wheelRest -= steps * kWheelStep;
    if (steps != 0)
        m_view->zoomAt(steppedZoom(m_view->zoomFactor(), steps), event->position().toPoint());
    event->accept();
    return true;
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

namespace {

// What the window manager draws around w's inside; nothing while that
// reads as no frame at all: hidden, or measured by Qt before the window
// manager gave its frame a size (a frame 1 pixel wide has been seen).
std::optional<QMargins> decorationOf(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect inside = w->geometry();
    const QMargins m(inside.left() - frame.left(), inside.top() - frame.top(),
                     frame.right() - inside.right(), frame.bottom() - inside.bottom());
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return std::nullopt;
    return m;
}

QSize sizeOf(const QMargins& m)
{
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

} // namespace

QMargins PdfWindow::decoration() const
{
    // Framed and shown, the window can still read as having no frame for a
    // moment, until Qt hears of the one it got.
    if (m_framed) {
        const std::optional<QMargins> own = decorationOf(this);
        if (own && !own->isNull())
            return *own;
    }
    // Until then its decorations are not known; the window manager draws the
    // same ones as around an ordinary main window.
    if (const QWidget* main = parentWidget()) {
        if (!(main->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
            return decorationOf(main).value_or(QMargins());
    }
    return QMargins();
}

QRect PdfWindow::dockedFrame(const QMargins& decoration) const
{
    const QSize frame = sizeOf(decoration);
    QScreen* screen = QGuiApplication::screenAt(m_mainRect.center());
    if (!screen)
        screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    QRect overlapArea;
    if (m_overlapArea)
        overlapArea = QRect(m_overlapArea->mapToGlobal(QPoint(0, 0)), m_overlapArea->size());
    return dockedGeometry(m_mainRect, qMax(m_dockWidth, minimumWidth()) + frame.width(),
                          minimumWidth() + frame.width(), available, kDockGap, overlapArea);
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
        m_mainRect = decorationOf(main) ? main->frameGeometry() : main->geometry();
    const QMargins decoration = this->decoration();
    const QRect frame = dockedFrame(decoration);
    m_placedPos = frame.topLeft();
    m_placedSize = frame.size() - sizeOf(decoration);
    m_placedDecoration = decoration;
    // Placed by its inside: a window not framed yet is put by the window
    // manager with its inside where asked, so it moves once only, and only
    // when the guessed decorations were wrong.
    setGeometry(QRect(m_placedPos + QPoint(decoration.left(), decoration.top()), m_placedSize));
}

bool PdfWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Wheel)
        return wheelZoom(static_cast<QWheelEvent*>(event))
               || QMainWindow::eventFilter(watched, event);
    if (watched == windowHandle() && event->type() == QEvent::Expose && !m_framed
        && windowHandle()->isExposed()) {
        // Framed and shown now: the decorations are known.
        m_framed = true;
        if (m_attached && (decoration() != m_placedDecoration || pos() != m_placedPos))
            place();
    }
    return QMainWindow::eventFilter(watched, event);
}

void PdfWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // Moves before the window is framed and shown are its settling in, and
    // the one it was placed at is no drag.
    if (!m_framed || !m_mainRect.isValid())
        return;
    if (pos() == m_placedPos) {
        // The frame's true size can come after the window was placed.
        if (m_attached && decoration() != m_placedDecoration)
            place();
        return;
    }
    // Dropped with its corner near its docked place, the window docks again;
    // anywhere else it stays where it was put.
    const QRect dockSquare(dockedFrame(decoration()).topLeft() - QPoint(kDockGap, 0),
                           QSize(32, 32));
    m_attached = dockSquare.intersects(QRect(pos(), QSize(16, 16)));
    if (m_attached)
        place();
}

void PdfWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    m_framed = false;
    // Heard once however often the window is shown: Qt keeps a filter once.
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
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
