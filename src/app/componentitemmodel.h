#ifndef NORVANE_APP_COMPONENTITEMMODEL_H
#define NORVANE_APP_COMPONENTITEMMODEL_H

#include "board/boardsearchentry.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

// The part and net names of the loaded board, behind the toolbar's search.
class ComponentItemModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // One search entry, as the board view lists them.
    using Item = BoardSearchEntry;

    explicit ComponentItemModel(QObject* parent = nullptr);
    ~ComponentItemModel() override;

    void clear();
    void addEntries(const QList<Item>& entries);

    // The first entry whose name equals text ignoring case, or null. The
    // pointer is valid until the next clear() or addEntries().
    const Item* getItem(const QString& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<Item> m_entries;
};

#endif
