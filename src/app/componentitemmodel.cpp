/*
 * Holds a flat list of board search entries for a completer. clear() and addEntries() wrap their
 * changes in Qt's reset and insert notifications, so attached views and completers stay in step.
 * getItem() looks an entry up by name, ignoring case. data() shows the name in column 0 and a
 * translated kind label, drawn dark red, in column 1. Headers are always empty.
 */
#include "componentitemmodel.h"

#include <QColor>

ComponentItemModel::ComponentItemModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

ComponentItemModel::~ComponentItemModel() = default;

void ComponentItemModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

void ComponentItemModel::addEntries(const QList<Item>& entries)
{
    // An empty list returns before beginInsertRows, which would otherwise be given a last row
    // below its first.
    if (entries.isEmpty())
        return;
    const int first = m_entries.size();
    // The range is inclusive: with 3 entries held and 2 added, rows 3 to 4 are announced.
    beginInsertRows(QModelIndex(), first, first + entries.size() - 1);
    m_entries.append(entries);
    endInsertRows();
}

const ComponentItemModel::Item* ComponentItemModel::getItem(const QString& text) const
{
    // Not locale-aware on purpose: part names are ASCII designators and the
    // match must not change with the interface language.
    const QString wanted = text.toLower();
    // A linear scan; when names repeat, the earliest entry wins.
    for (const Item& entry : m_entries) {
        if (entry.name.toLower() == wanted)
            return &entry;
    }
    return nullptr;
}

int ComponentItemModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and any valid parent has none.
    return parent.isValid() ? 0 : m_entries.size();
}

int ComponentItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ComponentItemModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid indexes and rows outside the list, which return an empty QVariant.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    const Item& entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole) {
        if (index.column() == 0)
            return entry.name;
        if (index.column() == 1) {
            // The en space keeps the kind off the popup's right edge.
            const QString kind =
                entry.type == BoardSearchEntry::Net ? tr("Net name") : tr("Component");
            return QString(kind + QChar(0x2002));
        }
    } else if (role == Qt::ForegroundRole && index.column() == 1) {
        return QColor(Qt::darkRed);
    }
    return QVariant();
}

QVariant ComponentItemModel::headerData(int, Qt::Orientation, int) const
{
    return QVariant();
}
