#pragma once
// Edit > Copy: the floating selection's pixels (with none, Select All first,
// which leaves the whole picture selected). The caller puts image() on the
// clipboard.
#include "korbelle/core/actions/PictureCommand.h"

#include <QImage>

namespace korbelle {

class CopyCommand : public PictureCommand {
public:
    bool execute(PictureDocument &doc) override;
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace korbelle
