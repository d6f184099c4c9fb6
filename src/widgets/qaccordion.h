#ifndef NORVANE_WIDGETS_QACCORDION_H
#define NORVANE_WIDGETS_QACCORDION_H

#include <QVector>
#include <QWidget>

#include <cstdint>

class ContentPane;
class QVBoxLayout;

// A vertical stack of panes of which at most one is open.
class QAccordion : public QWidget
{
    Q_OBJECT

public:
    explicit QAccordion(QWidget* parent = nullptr);

    void setCollapsible(bool collapsible);

    // False, with nothing changed, for an index beyond the end or a
    // non-empty header that another pane already has.
    bool insertContentPane(uint32_t index, const QString& header);
    ContentPane* getContentPane(uint32_t index) const;
    int numberOfContentPanes() const { return m_panes.size(); }

signals:
    void numberOfContentPanesChanged(int number);

public slots:
    void numberOfPanesChanged(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paneClicked(ContentPane* pane);

    QVector<ContentPane*> m_panes;
    QVBoxLayout* m_layout;
    bool m_collapsible = true;
};

#endif
