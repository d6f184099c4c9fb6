#include "smbboardtitle.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>

namespace {

QString titleSettingsKey(NorvaneFileId board)
{
    return QStringLiteral("smartbox_board_titles/%1").arg(int(board));
}

// Names of this run: a failed settings write still names the board until
// the program ends.
QHash<int, QString>& rememberedTitles()
{
    static QHash<int, QString> titles;
    return titles;
}

} // namespace

QString smbBoardTitle(NorvaneFileId board)
{
    const NorvaneFile* file = boardFileByKey(board);
    if (isKnownBoard(file))
        return file->title;
    if (board == NorvaneFileId(-1))
        return QCoreApplication::translate("SMBImportDialog", "All tablets (older sets)");
    if (board == kBrdFileBoardId)
        return QCoreApplication::translate("SMBImportDialog", "All .brd files (older sets)");
    if (isBrdBoardKey(board)) {
        QString title = rememberedTitles().value(int(board));
        if (title.isEmpty())
            title = QSettings().value(titleSettingsKey(board)).toString();
        if (!title.isEmpty())
            return title;
        return QCoreApplication::translate("SMBImportDialog", "Board file %1").arg(int(board));
    }
    return QCoreApplication::translate("SMBImportDialog", "Board %1").arg(int(board));
}

void smbRememberBoardTitle(NorvaneFileId board, const QString& title)
{
    if (!isBrdBoardKey(board) || title.isEmpty() || rememberedTitles().value(int(board)) == title)
        return;
    rememberedTitles().insert(int(board), title);
    QSettings settings;
    settings.setValue(titleSettingsKey(board), title);
}
