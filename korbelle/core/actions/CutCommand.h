#pragma once
// Edit > Cut: as Copy, then the selection is filled with the background
// colour, stamped and dropped, and the picture is marked changed.
#include "korbelle/core/actions/PictureCommand.h"

#include <QImage>

namespace korbelle {

class CutCommand : public PictureCommand {
public:
    bool execute(PictureDocument &doc) override;
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace korbelle
