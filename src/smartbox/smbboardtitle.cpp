#include "smbboardtitle.h"

#include <QCoreApplication>

QString smbBoardTitle(NorvaneFileId board)
{
    const NorvaneFile* file = boardFile(board);
    if (isKnownBoard(file))
        return file->title;
    return QCoreApplication::translate("SMBImportDialog", "Board %1").arg(int(board));
}
