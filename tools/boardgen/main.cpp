// norvane-boardgen: writes one built-in board file.
//
//   norvane-boardgen <resourceName> <outfile> [--verbose]
//
// The file is what the viewer reads from ":/" + resourceName: a JSON array of
// item objects, compressed in qCompress layout and XORed with the shared key.
#include "boardbuilder.h"
#include "boardprofile.h"

#include "core/boardfilekey.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--verbose") != 0)) {
        std::fprintf(stderr, "usage: norvane-boardgen <resourceName> <outfile> [--verbose]\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    const QString name = QString::fromLocal8Bit(argv[1]);
    BoardGen::BoardProfile profile;
    if (!BoardGen::makeProfile(name, &profile)) {
        std::fprintf(stderr, "norvane-boardgen: %s is not in the board catalog\n", argv[1]);
        return 1;
    }
    const BoardGen::GeneratedBoard board = BoardGen::buildBoard(profile);

    QByteArray data = qCompress(board.json, 6);
    char* bytes = data.data();
    for (int i = 0; i < data.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ Util::bBuxCode[i % 3]);

    // Written whole or not at all, so an interrupted build never embeds half a board.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        std::fprintf(stderr, "norvane-boardgen: cannot write %s\n", argv[2]);
        return 1;
    }
    if (argc == 4) {
        std::printf("%s: %d items, %dx%d units, JSON %d bytes, file %d bytes, %lld ms\n", argv[1],
                    board.items, board.width, board.height, board.json.size(), data.size(),
                    static_cast<long long>(timer.elapsed()));
    }
    return 0;
}
