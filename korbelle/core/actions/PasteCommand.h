#pragma once
// Edit > Paste: a picture becomes the floating selection at the view's
// visible corner (view pixels); what lies under it is kept, so moving it
// uncovers the picture. Marks the picture changed; no undo copy.
#include "korbelle/core/actions/PictureCommand.h"

#include <QImage>
#include <QPoint>

namespace korbelle {

class PasteCommand : public PictureCommand {
public:
    PasteCommand(QImage picture, QPoint viewCorner) : m_picture(std::move(picture)), m_corner(viewCorner) {}
    bool execute(PictureDocument &doc) override;

private:
    QImage m_picture;
    QPoint m_corner;
};

} // namespace korbelle
