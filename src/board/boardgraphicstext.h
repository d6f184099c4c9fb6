#ifndef NORVANE_BOARD_BOARDGRAPHICSTEXT_H
#define NORVANE_BOARD_BOARDGRAPHICSTEXT_H

#include "boardgraphicsitem.h"

#include <QGraphicsSimpleTextItem>

#include <memory>

class BoardItem;

// The letters of a BoardGraphicsText. Plain text only: board files never get
// to inject markup into what the board shows.
class MyGraphicsTextItem : public QGraphicsSimpleTextItem
{
public:
    MyGraphicsTextItem(BoardItem* item, QGraphicsItem* parent);
    ~MyGraphicsTextItem() override;

    // Letters less than this many pixels high are not drawn: they could not
    // be read, and laying them out is most of what drawing them costs.
    static constexpr qreal MinReadablePixels = 2.0;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

protected:
    // Writes a moved position back into the record; Qt only sends it when
    // ItemSendsGeometryChanges is set, which the labels never set.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    BoardItem* m_boardItem;
};

// A text of the board (shape 10), a diode-value marker (attr 4) or a label
// that a pad or an outline writes. Starts hidden; hidden and shown through
// its visibility, not its opacity.
class BoardGraphicsText : public BoardGraphicsItem
{
public:
    explicit BoardGraphicsText(BoardItem* item, SceneArena* arena = nullptr);
    // A label: the text owns the record it draws and frees it with itself.
    explicit BoardGraphicsText(std::unique_ptr<BoardItem> label, SceneArena* arena = nullptr);
    ~BoardGraphicsText() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;
    int type() const override { return TextType; }
    void hide() override;
    void show() override;

    // Writes the letters, a child item, on the first call and gives them:
    // a board's texts are mostly never seen at a size where they could be
    // read, so nothing writes them before they are needed.
    QGraphicsItem* writeLetters();
    bool hasLetters() const { return m_graphicsText != nullptr; }
    // Shows the text but leaves its letters unwritten until writeLetters()
    // is called: the side view shows a whole board's texts at a zoom step
    // and writes the letters of those that come into view. show() writes
    // them at once.
    void showWithoutLetters();
    // Flips the letters vertically (now or when written), to cancel the
    // mirroring of a text on side B.
    void flipLetters();

    // Width and height in whole pixels of text set as one line in the
    // application's default font. Cached: tens of thousands of pads measure
    // the same few net names.
    static QSize measureDefaultLine(const QString& text);
    // The point size of the application's default font (from QFontInfo when
    // the font was set in pixels).
    static qreal defaultPointSize();

    // The font size a label (a text a pad or an outline writes) is set in,
    // for its fitted size: the nearest of LabelSizeSteps steps per octave,
    // within MinLabelFontSize and MaxLabelFontSize points. The record keeps
    // the fitted size; the zoom rules read that.
    static qreal labelFontSize(qreal fitted);
    static constexpr int LabelSizeSteps = 32;
    static constexpr qreal MinLabelFontSize = 1.0 / 64;
    static constexpr qreal MaxLabelFontSize = 1 << 20;

private:
    BoardGraphicsText(BoardItem* item, qreal fontSize, SceneArena* arena);
    void makeLetters();

    std::unique_ptr<BoardItem> m_label;
    MyGraphicsTextItem* m_graphicsText = nullptr;
    qreal m_fontSize = 0;
    bool m_flipped = false;
};

// Colour of a text's letters.
QColor textColor(BoardItem* item);

#endif
