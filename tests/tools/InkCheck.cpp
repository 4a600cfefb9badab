// Reads ink day files as the app does, and names each one that does not read whole: ink-check FILE...

#include "MyDataClass/D_ChunkIO.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    int damaged = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly) || MyDataClass::D_ChunkIO::ReadDay(file.readAll()).isDamaged()) {
            std::fprintf(stderr, "%s does not read whole\n", argv[i]);
            ++damaged;
        }
    }
    return damaged == 0 ? 0 : 1;
}
