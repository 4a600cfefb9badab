// Two properties of the ink reader: no bytes make it crash, and what it accepts survives being saved.

#include "MyDataClass/D_ChunkIO.h"

#include <cstdlib>

using namespace MyDataClass;

namespace {

void require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const D_Storage day = D_ChunkIO::ReadDay(bytes);
    require(day.GetLength() > 0);
    for (const D_LayerData& layer : day.layers()) {
        for (const InkStroke& stroke : layer.Strokes) {
            require(!stroke.points.empty());
            require(stroke.style.scaleCode > 0 && stroke.style.colorIndex < InkStyle::ColorCount);
        }
        const D_Storage again = D_ChunkIO::ReadDay(D_ChunkIO::WriteDay(layer.Strokes));
        require(!again.isDamaged() && again.GetLength() == 1 && again.GetLastData().Strokes == layer.Strokes);
    }
    return 0;
}
