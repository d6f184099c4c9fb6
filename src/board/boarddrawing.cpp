#include "boarddrawing.h"

#include "board/boardgraphicsitem.h"
#include "board/boardgraphicsoutline.h"
#include "board/boardgraphicsrect.h"
#include "board/boardgraphicstext.h"
#include "core/boarditem.h"
#include "core/settings.h"
#include "smartbox/smbgraphicsitem.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QStyleOptionGraphicsItem>
#include <QSurfaceFormat>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// What OpenGL this platform offers: none where no context can be made (the
// offscreen platform without an X server, where a QOpenGLWidget leaves the
// view unusable), else the renderer's name. Asked once per process.
struct OpenGLSupport {
    bool available = false;
    QString renderer;
};

const OpenGLSupport& openGLSupport()
{
    static const OpenGLSupport support = [] {
        OpenGLSupport s;
        QOpenGLContext context;
        if (!context.create())
            return s;
        s.available = true;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (context.makeCurrent(&surface)) {
            const auto* name = context.functions()->glGetString(GL_RENDERER);
            if (name)
                s.renderer = QString::fromLatin1(reinterpret_cast<const char*>(name));
            context.doneCurrent();
        }
        return s;
    }();
    return support;
}

// Events QGraphicsView turns into the scene's activation. A scene without
// an active panel then lists every item in stacking order and sends each an
// event: seconds on a big panel, at each switch between the main and the
// schematic window or between the sides. Our scenes hold no panels, widgets
// or focusable items, so being active changes nothing in them (selecting
// and moving SmartBox labels does not depend on it): the viewport alone
// gets these.
bool handsActivationToScene(QEvent::Type type)
{
    return type == QEvent::WindowActivate || type == QEvent::WindowDeactivate
           || type == QEvent::Show || type == QEvent::Hide;
}

int manhattan(const QPoint& a, const QPoint& b)
{
    return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y());
}

} // namespace

const QColor BoardDrawing::kDarkModeBackground(34, 43, 53);

BoardDrawing::BoardDrawing(QWidget* parent)
    : QGraphicsView(parent)
{
    // The board view replaces this scene at its first load and owns the
    // scenes from then on.
    setScene(new QGraphicsScene());

    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setOptimizationFlag(QGraphicsView::DontSavePainterState);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // A resize keeps the middle of the view where it was; the refit that
    // follows it keeps it there too.
    setResizeAnchor(QGraphicsView::AnchorViewCenter);

    // A board is tens of thousands of small shapes. A graphics card draws
    // them fastest through OpenGL with multisampling; a renderer that runs on
    // the processor (virtual machines, remote desktops) takes seconds per
    // frame that way, where Qt's own raster drawing takes a fraction.
    const OpenGLSupport& gl = openGLSupport();
    if (gl.available && !isSoftwareRenderer(gl.renderer)) {
        auto* widget = new QOpenGLWidget();
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setDepthBufferSize(24);
        format.setSamples(8);
        format.setStencilBufferSize(8);
        format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
        widget->setFormat(format);
        setViewport(widget);
        m_openGL = true;
    }

    setBackgroundBrush(
        QBrush(Util::AppSettings()->darkMode() ? kDarkModeBackground : QColor(Qt::black),
               Qt::SolidPattern));

    setDragMode(QGraphicsView::ScrollHandDrag);
    viewport()->setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_MouseTracking);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    init();

    Util::Settings* settings = Util::AppSettings();
    connect(settings, &Util::Settings::onDarkModeChanged, this, &BoardDrawing::onDarkModeChanged);
    connect(settings, &Util::Settings::onAntialiasingChanged, this,
            &BoardDrawing::onAntialiasingChanged);
    connect(settings, &Util::Settings::onShowPinNameChanged, this,
            &BoardDrawing::onShowPinNameChanged);
    connect(settings, &Util::Settings::onShowComponentNameChanged, this,
            &BoardDrawing::onShowComponentNameChanged);
}

BoardDrawing::~BoardDrawing() = default;

bool BoardDrawing::isSoftwareRenderer(const QString& renderer)
{
    // An unknown renderer (one that could not be asked) counts as software:
    // raster drawing always works.
    if (renderer.isEmpty())
        return true;
    static const char* const software[] = {"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                           "basic render driver"};
    for (const char* name : software) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString BoardDrawing::openGLRenderer()
{
    return openGLSupport().renderer;
}

void BoardDrawing::init()
{
    m_frameItem = nullptr;
    m_fitRect = QRectF();
    m_hoveredOutline = nullptr;
    m_zoomLevel = 1.0;
    // Scroll within the new scene's own rectangle until a fit widens it.
    setSceneRect(QRectF());
    for (QVector<TextEntry>& group : m_texts)
        group.clear();
    m_textsValid = false;
    m_unnamedOutlines.clear();
    m_labelledRect = QRectF();
    m_labelledLevel = 0.0;
    m_deferredReach = 0;
    // A pending line lived in the scene the caller cleared, which deleted it.
    m_rubberLine = nullptr;
    if (scene() && Util::AppSettings()->darkMode())
        scene()->setBackgroundBrush(QBrush(kDarkModeBackground, Qt::SolidPattern));
    rotationReset();
}

void BoardDrawing::setFrameItem(QGraphicsItem* item)
{
    m_frameItem = item;
}

// --- zoom -------------------------------------------------------------------

void BoardDrawing::zoomStep(double factor, TextRules texts)
{
    double level = m_zoomLevel * factor;
    if (level >= MaxZoomLevel) {
        factor = MaxZoomLevel / m_zoomLevel;
        level = MaxZoomLevel;
    }
    if (level <= MinZoomLevel) {
        factor = MinZoomLevel / m_zoomLevel;
        level = MinZoomLevel;
    }
    m_zoomLevel = level;
    // Also at a limit (factor 1): re-centres and re-applies the text rules.
    zoom(factor, texts);
}

void BoardDrawing::zoomIn()
{
    zoomStep(ZoomInFactor, TextRules::Apply);
}

void BoardDrawing::zoomOut()
{
    zoomStep(ZoomOutFactor, TextRules::Apply);
}

void BoardDrawing::zoomLevel(int level)
{
    zoomLevel(level, QRectF());
}

void BoardDrawing::zoomLevel(int level, const QRectF& whole, const QSizeF& reserve)
{
    // The texts are set once, for the level reached: showing and hiding
    // every label of a board for the passing fit would cost more than the
    // whole rest of the step.
    fitToFrame(true, TextRules::Skip);
    double factor = std::min(level, 100) * ZoomInFactor;
    // Its size on screen at the fitted level, turned as the view is.
    const QRectF shown = viewportTransform().mapRect(whole);
    if (shown.width() > 0 || shown.height() > 0) {
        // A little room around it, so its edges are not lost in the frame.
        constexpr double Room = 0.9;
        const QSizeF port = (QSizeF(viewport()->size()) - reserve).expandedTo(QSizeF(1, 1));
        double fits = factor;
        if (shown.width() > 0)
            fits = std::min(fits, Room * port.width() / shown.width());
        if (shown.height() > 0)
            fits = std::min(fits, Room * port.height() / shown.height());
        factor = fits;
    }
    zoomStep(factor, TextRules::Apply);
}

void BoardDrawing::zoomReset(bool hard)
{
    fitToFrame(hard, TextRules::Apply);
}

void BoardDrawing::fitToFrame(bool hard, TextRules texts)
{
    if (!canFit())
        return;
    if (hard)
        m_zoomLevel = 1.0;
    // Zoomed in, a refit keeps in the middle what the user looks at; at the
    // fitted level the whole board sits in the middle. Neither follows the
    // mouse's zoom anchor: that is where the mouse last was, and centring
    // on it pushed the fitted board partly out of sight.
    const bool zoomedIn = m_zoomLevel > MinZoomLevel;
    const QPointF lookedAt = viewportTransform().inverted().map(
        QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
    if (m_frameItem)
        fitInView(m_frameItem, Qt::KeepAspectRatio);
    else
        fitInView(m_fitRect, Qt::KeepAspectRatio);
    // The view scrolls only within its scene rectangle. Where the scene
    // reaches less far beyond the board than the fitted view shows (a board
    // of another shape than the view), let it scroll that far, or the
    // board could not be centred.
    const QPointF middle =
        m_frameItem ? m_frameItem->sceneBoundingRect().center() : m_fitRect.center();
    QRectF seen = mapToScene(viewport()->rect()).boundingRect();
    seen.moveCenter(middle);
    setSceneRect(scene()->sceneRect() | seen);
    if (zoomedIn) {
        // The fit undid the zoom; apply the kept level again.
        scale(m_zoomLevel, m_zoomLevel);
        centerOn(lookedAt);
    } else {
        centerOn(middle);
    }
    emit transformChanged();
    if (texts == TextRules::Apply)
        applyTextVisibility();
}

void BoardDrawing::zoom(double factor)
{
    zoom(factor, TextRules::Apply);
}

void BoardDrawing::zoom(double factor, TextRules texts)
{
    scale(factor, factor);
    emit transformChanged();
    centerOn(m_anchorScenePoint);

    // Put the anchor scene point back under the anchor position.
    const QPointF offset(m_anchorPosition.x() - viewport()->width() * 0.5,
                         m_anchorPosition.y() - viewport()->height() * 0.5);
    const QPoint p = mapFromScene(m_anchorScenePoint);
    const QPoint q(qRound(p.x() - offset.x()), qRound(p.y() - offset.y()));
    centerOn(mapToScene(q));

    if (texts == TextRules::Apply)
        applyTextVisibility();
}

// --- texts ------------------------------------------------------------------

bool BoardDrawing::pinTextShown(double zoomLevel, bool showPinNames)
{
    return showPinNames && zoomLevel > 5.0;
}

bool BoardDrawing::componentNameShown(double pointSize, double zoomLevel, bool showComponentNames,
                                      NameRule rule)
{
    const bool big = showComponentNames && zoomLevel > 1.5 && zoomLevel < 5.0;
    const bool small = showComponentNames && zoomLevel > 3.0;
    const bool isBig = rule == NameRule::Zoom ? pointSize > 20.0 : pointSize >= 20.0;
    return isBig ? big : small;
}

void BoardDrawing::gatherTexts()
{
    // The board's texts are made with it, between init() and the fit that
    // ends a load, and die only when the scene is cleared for the next
    // board; labels written later join the groups as they are made.
    if (m_textsValid && m_textsScene == scene())
        return;
    for (QVector<TextEntry>& group : m_texts)
        group.clear();
    m_unnamedOutlines.clear();
    for (bool& valid : m_appliedValid)
        valid = false;
    m_textsScene = scene();
    m_textsValid = true;
    if (!scene())
        return;
    // Qt::SortOrder(-1) asks the scene index for its items unsorted:
    // sorting a whole board by stacking order costs far more than the
    // walk, and the walk does not care about order.
    QList<QGraphicsItem*> all = scene()->items(Qt::SortOrder(-1));
    // The texts are counted first and moved to the front of the list, so
    // each group is allocated once: grown by appending, a group of a big
    // panel is copied into fresh memory again and again.
    int counts[TextGroupCount] = {};
    int texts = 0;
    for (QGraphicsItem* item : all) {
        // Recognise texts by number first: most of a board's items are pads.
        if (item->type() == BoardGraphicsItem::OutlineType) {
            auto* outline = static_cast<BoardGraphicsOutline*>(item);
            if (!outline->nameLabelMade())
                m_unnamedOutlines.append(outline);
            continue;
        }
        if (item->type() != BoardGraphicsItem::TextType)
            continue;
        const BoardItem* record = BoardGraphicsItem::cast(item)->boardItem();
        const TextGroup group = textGroup(record->attr, record->w);
        if (group == TextGroupCount) // value markers: shown and hidden by the main window
            continue;
        ++counts[group];
        all[texts++] = item;
    }
    for (int group = 0; group < TextGroupCount; ++group)
        m_texts[group].reserve(counts[group]);
    for (int i = 0; i < texts; ++i) {
        const TextEntry entry = textEntry(static_cast<BoardGraphicsText*>(all.at(i)));
        m_texts[textGroup(entry.attr, entry.pointSize)].append(entry);
    }
}

BoardDrawing::TextGroup BoardDrawing::textGroup(int attr, double pointSize)
{
    if (attr == BoardItem::ValueMarker)
        return TextGroupCount;
    if (attr == BoardItem::NotConnected) // component name label
        return pointSize > 20.0 ? BigNames : SmallNames;
    return PinTexts;
}

BoardDrawing::TextEntry BoardDrawing::textEntry(BoardGraphicsText* text) const
{
    const BoardItem* record = text->boardItem();
    TextEntry entry{text, int(record->attr), record->w, QRectF()};
    if (!text->hasLetters())
        entry.reach = letterReach(*record, text->mapToScene(QPointF(record->x, record->y)));
    return entry;
}

double BoardDrawing::letterReach(const BoardItem& record)
{
    // Letters of n characters at p points reach at most about n + 1 ems.
    const double p = std::isfinite(record.w) ? std::abs(record.w) : 0.0;
    return 1.5 * p * (record.value.size() + 1);
}

QRectF BoardDrawing::letterReach(const BoardItem& record, const QPointF& start)
{
    const double r = letterReach(record);
    return QRectF(start - QPointF(r, r), QSizeF(2 * r, 2 * r));
}

quint64 BoardDrawing::labelCell(const QRectF& sceneBox, const QTransform& toView, LabelKind kind)
{
    // A label is fitted into half its box: boxes whose middles lie closer
    // than that on screen write over each other, and below ReadApartPixels
    // no two labels can be told apart at all. Cells grow in powers of two
    // with the box, so boxes of one size share one grid.
    const QRectF box = toView.mapRect(sceneBox);
    const double size = std::max(box.width(), box.height()) / 2;
    int level = ReadApartLevel;
    if (std::isfinite(size))
        level = std::clamp(int(std::ceil(std::log2(std::max(size, 1.0)))), ReadApartLevel, 40);
    const double cell = std::ldexp(1.0, level);
    const QPointF middle = box.center();
    const auto index = [cell](double v) {
        return std::isfinite(v) ? quint64(qint64(std::floor(v / cell))) & 0xfffffff : 0;
    };
    return quint64(kind) << 62 | quint64(level) << 56 | index(middle.x()) << 28 | index(middle.y());
}

bool BoardDrawing::lettersReadable(double pointSize, qreal lod)
{
    // 1 point is 4/3 pixels at 96 dpi; below MinReadablePixels nothing
    // would be drawn.
    return pointSize * lod * 4 / 3 >= MyGraphicsTextItem::MinReadablePixels;
}

void BoardDrawing::noteDeferredText(const BoardItem& record)
{
    m_deferredReach = std::max(m_deferredReach, letterReach(record));
}

void BoardDrawing::writeLettersInView(TextGroup group, const QRectF& visible, qreal lod)
{
    for (const TextEntry& text : qAsConst(m_texts[group])) {
        if (text.item->hasLetters() || !text.item->isVisible())
            continue;
        if (!lettersReadable(text.pointSize, lod))
            continue;
        if (text.reach.intersects(visible))
            text.item->writeLetters();
    }
}

void BoardDrawing::addMadeText(BoardGraphicsText* text, bool shown)
{
    const TextEntry entry = textEntry(text);
    // Pad and part labels, never value markers.
    const TextGroup group = textGroup(entry.attr, entry.pointSize);
    m_texts[group].append(entry);
    if (group != PinTexts)
        text->setOpacity(0.7);
    setTextShown(entry, shown);
}

void BoardDrawing::labelItemsInView()
{
    if (!scene())
        return;
    const Util::Settings* settings = Util::AppSettings();
    const bool pins = pinTextShown(m_zoomLevel, settings->showPinName());
    const bool showNames = settings->showComponentName();
    const bool names = componentNameShown(21.0, m_zoomLevel, showNames, NameRule::Zoom)
                       || componentNameShown(10.0, m_zoomLevel, showNames, NameRule::Zoom);
    if (!pins && !names)
        return;
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // Nothing new in view since the last time at this level and rules.
    const int rules = int(pins) | int(names) << 1;
    if (m_labelledLevel == m_zoomLevel && m_labelledRules == rules
        && m_labelledRect.contains(visible))
        return;
    gatherTexts();
    // Labels are fitted to half their pad or part, and letters below
    // MinReadablePixels are not drawn: smaller makers need no labels yet.
    const qreal lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(viewportTransform());
    const qreal smallest = 2 * MyGraphicsTextItem::MinReadablePixels / lod;
    const auto bigEnough = [smallest](const QRectF& box) {
        return std::max(box.width(), box.height()) >= smallest;
    };

    // Labels that would lie over each other cannot be read apart: of the
    // boxes falling in one cell of the screen only one gets labels, first
    // those that have them. A stack of pads or parts at one point then
    // writes one set of labels, not one per pad.
    const QTransform toView = viewportTransform();
    std::unordered_set<quint64> taken;
    if (names) {
        for (const TextGroup group : {BigNames, SmallNames}) {
            for (const TextEntry& text : qAsConst(m_texts[group])) {
                if (const QGraphicsItem* part = text.item->parentItem())
                    taken.insert(labelCell(part->sceneBoundingRect(), toView, NameCell));
            }
        }
        // Parts are few next to pads, and at the zoom where names show much
        // of the board is in view: a walk over the unnamed ones is cheaper
        // than asking the scene.
        for (int i = 0; i < m_unnamedOutlines.size();) {
            BoardGraphicsOutline* outline = m_unnamedOutlines.at(i);
            // A part under another just like it leaves the name to that one.
            if (!outline->isVisible()) {
                ++i;
                continue;
            }
            const QRectF box = outline->sceneBoundingRect();
            if (!bigEnough(outline->boundingRect()) || !box.intersects(visible)
                || !taken.insert(labelCell(box, toView, NameCell)).second) {
                ++i;
                continue;
            }
            m_unnamedOutlines[i] = m_unnamedOutlines.last();
            m_unnamedOutlines.removeLast();
            if (BoardGraphicsText* label = outline->makeNameLabel()) {
                addMadeText(label, componentNameShown(label->boardItem()->w, m_zoomLevel, showNames,
                                                      NameRule::Zoom));
            }
        }
    }
    if (pins) {
        // Pads just outside the view may hold pin numbers reaching into it.
        const double m = m_deferredReach;
        const QRectF around = visible.adjusted(-m, -m, m, m);
        // Unsorted: the order does not matter here, sorting would.
        const QList<QGraphicsItem*> found =
            scene()->items(around, Qt::IntersectsItemBoundingRect, Qt::SortOrder(-1), QTransform());
        QVector<BoardGraphicsRect*> pads;
        for (QGraphicsItem* item : found) {
            const int type = item->type();
            if (type != BoardGraphicsItem::RectType && type != BoardGraphicsItem::EllipseType
                && type != BoardGraphicsItem::OutlineType)
                continue;
            // Outlines are rectangles too.
            auto* pad = static_cast<BoardGraphicsRect*>(item);
            if (pad->labelled())
                taken.insert(labelCell(pad->sceneBoundingRect(), toView, PadCell));
            if (pad->deferredNumberLabel() || !pad->labelsMade())
                pads.append(pad);
        }
        for (BoardGraphicsRect* pad : qAsConst(pads)) {
            // A pad with labels keeps its cell and writes the rest of them.
            if (!pad->labelled()
                && (!(pad->deferredNumberLabel() || bigEnough(pad->boundingRect()))
                    || !taken.insert(labelCell(pad->sceneBoundingRect(), toView, PadCell)).second))
                continue;
            if (const BoardItem* number = pad->deferredNumberLabel()) {
                // Made when its letters would be written (writeLettersInView).
                const QPointF start = pad->mapToScene(QPointF(number->x, number->y));
                if (lettersReadable(number->w, lod)
                    && letterReach(*number, start).intersects(visible)) {
                    if (BoardGraphicsText* label = pad->makeNumberLabel())
                        addMadeText(label, true);
                }
            }
            if (pad->labelsMade() || !bigEnough(pad->boundingRect()))
                continue;
            if (m > 0 && !pad->sceneBoundingRect().intersects(visible))
                continue;
            for (BoardGraphicsText* label : pad->makeLabels())
                addMadeText(label, true);
        }
        writeLettersInView(PinTexts, visible, lod);
    }
    if (names) {
        writeLettersInView(BigNames, visible, lod);
        writeLettersInView(SmallNames, visible, lod);
    }
    m_labelledRect = visible;
    m_labelledLevel = m_zoomLevel;
    m_labelledRules = rules;
}

void BoardDrawing::setTextShown(const TextEntry& entry, bool shown)
{
    BoardGraphicsText* text = entry.item;
    // Most zoom steps change no text at all; skip the calls that would not
    // change anything. Texts show and hide through their visibility, and
    // isVisibleTo(parent) is exactly "not hidden itself", whatever the
    // parent's state: hide() changes nothing on a hidden text, show()
    // nothing on one that is not.
    if (text->isVisibleTo(text->parentItem()) == shown)
        return;
    if (shown)
        text->showWithoutLetters(); // letters are written once in view
    else
        text->hide();
}

void BoardDrawing::applyGroup(TextGroup group, bool shown)
{
    if (m_appliedValid[group] && m_applied[group] == shown)
        return;
    const bool names = group != PinTexts;
    for (const TextEntry& text : qAsConst(m_texts[group])) {
        if (names && text.item->opacity() != 0.7)
            text.item->setOpacity(0.7);
        setTextShown(text, shown);
    }
    m_applied[group] = shown;
    m_appliedValid[group] = true;
}

void BoardDrawing::applyTextVisibility()
{
    const Util::Settings* settings = Util::AppSettings();
    const bool names = settings->showComponentName();
    gatherTexts();
    applyGroup(PinTexts, pinTextShown(m_zoomLevel, settings->showPinName()));
    // The component rule at zoom: above 20 points the big rule, else the
    // small one (21 and 10 stand for any size of the group).
    applyGroup(BigNames, componentNameShown(21.0, m_zoomLevel, names, NameRule::Zoom));
    applyGroup(SmallNames, componentNameShown(10.0, m_zoomLevel, names, NameRule::Zoom));
}

void BoardDrawing::onShowPinNameChanged(bool show)
{
    gatherTexts();
    const bool pins = pinTextShown(m_zoomLevel, show);
    for (const TextEntry& text : qAsConst(m_texts[PinTexts]))
        setTextShown(text, pins);
    m_applied[PinTexts] = pins;
    m_appliedValid[PinTexts] = true;
    // Labels of pads in view are made when painting: hiding and showing the
    // ones made so far may change nothing that would ask for a paint.
    viewport()->update();
}

void BoardDrawing::onShowComponentNameChanged(bool show)
{
    gatherTexts();
    for (TextGroup group : {BigNames, SmallNames}) {
        for (const TextEntry& text : qAsConst(m_texts[group]))
            setTextShown(text, componentNameShown(text.pointSize, m_zoomLevel, show,
                                                  NameRule::SettingChange));
        // Labels of exactly 20 points follow another rule here than at
        // zoom: the next zoom step decides the group afresh.
        m_appliedValid[group] = false;
    }
    // Part names in view are made when painting, as pin labels are.
    viewport()->update();
}

// --- settings ---------------------------------------------------------------

void BoardDrawing::onDarkModeChanged(bool dark)
{
    if (scene())
        scene()->setBackgroundBrush(
            QBrush(dark ? kDarkModeBackground : QColor(Qt::white), Qt::SolidPattern));
    // The view's own brush is what is painted: a view with a brush never
    // draws the scene's.
    setBackgroundBrush(QBrush(dark ? kDarkModeBackground : QColor(Qt::black), Qt::SolidPattern));
}

void BoardDrawing::onAntialiasingChanged(bool on)
{
    // QPainter::HighQualityAntialiasing is ignored by Qt 5.15 and hidden by
    // our deprecation level; Antialiasing itself stays on.
    setRenderHint(QPainter::TextAntialiasing, on);
    setRenderHint(QPainter::SmoothPixmapTransform, on);
}

// --- rotation ---------------------------------------------------------------

void BoardDrawing::rotateLeft()
{
    m_rotation += 90.0;
    turn(-90.0);
}

void BoardDrawing::rotateRight()
{
    m_rotation -= 90.0;
    turn(90.0);
}

void BoardDrawing::rotationReset()
{
    turn(m_rotation);
    m_rotation = 0.0;
}

void BoardDrawing::turn(double degrees)
{
    if (degrees == 0.0)
        return;
    if (!canFit() || !scene()) {
        rotate(degrees);
        emit transformChanged();
        return;
    }
    // Turns come from the toolbar and the menu, so the mouse is not over
    // the view: the board turns about the middle of the view. A quarter turn
    // swaps how wide and how high the view reaches into the scene, and the
    // scene rectangle set for the other orientation would push the part
    // looked at aside, or the whole board out of sight.
    const QPointF lookedAt = mapToScene(viewport()->rect().center());
    rotate(degrees);
    emit transformChanged();
    QRectF seen = mapToScene(viewport()->rect()).boundingRect();
    seen.moveCenter(lookedAt);
    setSceneRect(sceneRect() | seen);
    centerOn(lookedAt);
}

// --- items under the mouse --------------------------------------------------

BoardGraphicsItem* BoardDrawing::findOutlineItem(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        BoardGraphicsItem* board = BoardGraphicsItem::cast(item);
        if (board && board->isOutline())
            return board;
    }
    return nullptr;
}

BoardGraphicsItem* BoardDrawing::smartBoxStartItem(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        BoardGraphicsItem* board = BoardGraphicsItem::cast(item);
        if (board && board->isClickable() && board->boardItem()->attr != BoardItem::ValueMarker)
            return board;
    }
    return nullptr;
}

QList<QGraphicsItem*> BoardDrawing::sceneItemsAt(const QPointF& scenePoint) const
{
    return scene()->items(scenePoint, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
}

// --- mouse ------------------------------------------------------------------

void BoardDrawing::mousePressEvent(QMouseEvent* event)
{
    m_pressPosition = event->localPos().toPoint();
    QGraphicsView::mousePressEvent(event);
    // Replaces the closed hand of the hand drag.
    viewport()->setCursor(Qt::ArrowCursor);

    if (event->button() != Qt::RightButton || !scene() || m_rubberLine)
        return;
    if (m_smartBoxMode != SmartBoxMode::Create && m_smartBoxMode != SmartBoxMode::Edit)
        return;

    const QPointF sp = mapToScene(m_pressPosition);
    const QList<QGraphicsItem*> found = sceneItemsAt(sp);
    // A press on a SmartBox label belongs to the label, not to a rubber line.
    if (found.isEmpty() || found.first()->type() == SMBGraphicsItem::Type)
        return;
    if (!smartBoxStartItem(found))
        return;
    m_rubberLine = new QGraphicsLineItem(QLineF(sp, sp));
    m_rubberLine->setPen(
        QPen(QBrush(Qt::red, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_rubberLine->setZValue(99.0);
    scene()->addItem(m_rubberLine);
}

void BoardDrawing::mouseMoveEvent(QMouseEvent* event)
{
    QGraphicsView::mouseMoveEvent(event);

    const QPoint p = event->localPos().toPoint();
    const QPointF sp = mapToScene(p);

    if (m_rubberLine)
        m_rubberLine->setLine(QLineF(m_rubberLine->line().p1(), sp));

    emit onMousePositionChanged(sp);

    if (manhattan(m_anchorPosition, p) > AnchorTolerance) {
        m_anchorPosition = p;
        m_anchorScenePoint = sp;
    }

    // The scene's index answers this; it does not walk the whole board.
    BoardGraphicsItem* outline = findOutlineItem(items(p));
    if (m_hoveredOutline) {
        if (outline == m_hoveredOutline)
            return;
        m_hoveredOutline = nullptr;
        // Onto another outline: reported at the next move.
        if (!outline)
            emit onHoverItemChange(QString());
    } else if (outline) {
        m_hoveredOutline = outline;
        emit onHoverItemChange(outline->boardItem()->name);
    }
}

void BoardDrawing::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->localPos().toPoint();
    const bool moved = manhattan(p, m_pressPosition) > ClickTolerance;

    if (event->button() == Qt::LeftButton) {
        if (!moved)
            emit onMouseLeftClick(p);
    } else if (event->button() == Qt::RightButton) {
        if (!moved) {
            emit onMouseRightClick(p);
        } else if (m_rubberLine) {
            const QLineF line = m_rubberLine->line();
            QList<QGraphicsItem*> found = sceneItemsAt(line.p1());
            if (!found.isEmpty() && found.first() == m_rubberLine)
                found.removeFirst();
            if (BoardGraphicsItem* start = smartBoxStartItem(found))
                emit onSmartBoxItemCreate(line.p2(), start);
            // The receiver may have replaced the scene; the line then went
            // with the old one.
            if (m_rubberLine) {
                if (m_rubberLine->scene())
                    m_rubberLine->scene()->removeItem(m_rubberLine);
                delete m_rubberLine;
                m_rubberLine = nullptr;
            }
        }
    }

    QGraphicsView::mouseReleaseEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void BoardDrawing::paintEvent(QPaintEvent* event)
{
    labelItemsInView();
    QGraphicsView::paintEvent(event);
}

void BoardDrawing::wheelEvent(QWheelEvent* event)
{
    // Only vertical turns zoom; the wheel never scrolls.
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y()))
        return;
    zoomStep(std::pow(1.001, delta.y()), TextRules::Apply);
}

bool BoardDrawing::viewportEvent(QEvent* event)
{
    if (handsActivationToScene(event->type()))
        return QAbstractScrollArea::viewportEvent(event);
    if (event->type() != QEvent::ToolTip || !scene())
        return QGraphicsView::viewportEvent(event);
    // What the scene does for a help event, with the tips board items make
    // from their records: the topmost item under the pointer with a tip.
    const auto* help = static_cast<QHelpEvent*>(event);
    const QList<QGraphicsItem*> under = scene()->items(
        mapToScene(help->pos()), Qt::IntersectsItemShape, Qt::DescendingOrder, viewportTransform());
    for (const QGraphicsItem* item : under) {
        const QString tip = BoardGraphicsItem::toolTipAt(item);
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, viewport());
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}
