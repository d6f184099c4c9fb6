#include "core/boardfilekey.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

// Placeholder generator: an empty board.
int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QByteArray data = qCompress(QJsonDocument(QJsonArray()).toJson(QJsonDocument::Compact), 9);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(uchar(data[i]) ^ Util::bBuxCode[i % 3]);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size())
        return 1;
    return 0;
}
