#include "boardfilekey.h"

#include <QByteArray>

namespace Util {

void DecodeByteArray(QByteArray& data)
{
    if (data.isEmpty())
        return;
    char* bytes = data.data(); // detaches: we own what we write
    const int size = data.size();
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ bBuxCode[i % 3]);
}

} // namespace Util
