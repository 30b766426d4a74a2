#pragma once
// The picture-header reader of the picture window: reads the start of a file
// and keeps its format, size and depth until the next read.
#include "korbelle/core/ImageHeader.h"

#include <QString>

namespace korbelle {

class CImageInfo {
public:
    // Reads the file and sets the four properties; a file that cannot be read
    // as a regular file (missing, a folder, a FIFO, a device) leaves them at 0.
    // The file is opened for reading only, without waiting, and read once.
    void ReadImageInfo(const QString &sFileName);

    std::int32_t Width() const { return m_info.Width; }
    std::int32_t Height() const { return m_info.Height; }
    std::uint8_t Depth() const { return m_info.Depth; }
    ::korbelle::ImageType ImageType() const { return m_info.ImageType; }

private:
    ImageInfo m_info;
};

} // namespace korbelle
