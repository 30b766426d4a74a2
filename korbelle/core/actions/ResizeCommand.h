#pragma once
// The image size dialog's OK: a floating selection is dropped where it is
// first; then the picture is stretched from a kept copy to the new size
// (smoothly when a side shrinks, else each pixel a whole block; the same
// size leaves it exactly as it was), the view takes the new size and the
// picture is marked changed. A size outside the limits changes nothing.
#include "korbelle/core/actions/PictureCommand.h"

#include <QSize>

namespace korbelle {

class ResizeCommand : public PictureCommand {
public:
    explicit ResizeCommand(QSize size) : m_size(size) {}
    bool execute(PictureDocument &doc) override;

private:
    QSize m_size;
};

} // namespace korbelle
