#include "smbboardtitle.h"
#include "core/boardkeys.h"
#include "core/catalog.h"

#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QStringList>

namespace {

QString titleSettingsKey(NorvaneFileId board)
{
    return QStringLiteral("smartbox_board_titles/%1").arg(qint64(board));
}

// Names of this run: a failed settings write still names the board until
// the program ends.
QHash<qint64, QString>& rememberedTitles()
{
    static QHash<qint64, QString> titles;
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
    // Keys older versions gave a .brd board are still named after its file.
    if (isBrdBoardKey(board) || isLegacyBrdBoardKey(board)) {
        QString title = rememberedTitles().value(board);
        if (title.isEmpty())
            title = QSettings().value(titleSettingsKey(board)).toString();
        if (!title.isEmpty())
            return title;
        return QCoreApplication::translate("SMBImportDialog", "Board file %1").arg(qint64(board));
    }
    // The id a core board and its base band once shared: both are named.
    QStringList sharing;
    for (const NorvaneFile* row : boardsSharingLegacyKey(board))
        sharing.append(row->title);
    if (!sharing.isEmpty())
        return QCoreApplication::translate("SMBImportDialog", "%1 (older sets)")
            .arg(sharing.join(QStringLiteral(" / ")));
    return QCoreApplication::translate("SMBImportDialog", "Board %1").arg(qint64(board));
}

void smbRememberBoardTitle(NorvaneFileId board, const QString& title)
{
    if (!isBrdBoardKey(board) || title.isEmpty() || rememberedTitles().value(board) == title)
        return;
    rememberedTitles().insert(board, title);
    QSettings settings;
    settings.setValue(titleSettingsKey(board), title);
}
