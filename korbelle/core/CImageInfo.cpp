#include "korbelle/core/CImageInfo.h"

#include "platform/imaging/RegularFile.h"

namespace korbelle {

void CImageInfo::ReadImageInfo(const QString &sFileName)
{
    m_info = ImageInfo();
    QByteArray bytes;
    if (!imaging::ReadRegularFile(sFileName, qint64(ImageHeaderBytes), &bytes))
        return;
    m_info =
        ParseImageInfo(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
}

} // namespace korbelle
