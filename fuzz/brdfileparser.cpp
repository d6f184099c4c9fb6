// Fuzzes the .brd reader the way a board load uses it: the input is the file
// as it lies on disk, read through loadFromFile, then both sides' elements
// are built.

#include "core/brdfileparser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// Warnings are expected for malformed input; writing them all would only
// slow the run. They are still formatted, so formatting is fuzzed too.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        abort();
    (void)message;
}

// The input goes through a file, as in the program. Memory-backed /dev/shm
// spares the disk a write per run where it exists.
QString inputPath()
{
    static const QString path = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const QDir dir = shm.isDir() && shm.isWritable() ? QDir(shm.filePath()) : QDir::temp();
        return dir.filePath(QStringLiteral("fuzz-brdfileparser-%1.brd").arg(getpid()));
    }();
    return path;
}

void removeInput()
{
    QFile::remove(inputPath());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    inputPath(); // built before atexit, so it outlives removeInput
    atexit(removeInput);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            abort(); // the fuzzer could test nothing
        if (file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            abort();
    }

    BRDFileParser parser;
    parser.loadFromFile(inputPath());
    for (int side = 0; side < 2; ++side) {
        const auto items = parser.toBoardItems(BoardSide(side));
        // Touch every record: a dangling or half-built one shows up here.
        size_t sum = 0;
        for (const auto& item : items)
            sum += size_t(item->id) + size_t(item->name.size()) + size_t(item->value.size());
        if (sum == size_t(-1))
            abort();
    }
    return 0;
}
