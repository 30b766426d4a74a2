#pragma once
// The replace confirmation " Replace Media File": asks, before a copy or
// move goes over a file of the same name, whether to replace it, showing
// both files (the existing one above, the new one below): a picture fitted
// into its box, or the icon of the file's kind, and its name, size, date and
// time. Without a title bar of its own, centred on the main window, modal.
//
// ConfirmAnswer reads 7 from the load on; only "&Yes" sets 6 and Esc 2, so a
// dialog closed any other way (F1, F2, Shift+Esc, from outside) says No.
// Shift+Esc also ends the program.
#include "platform/ui/Form.h"

#include <array>
#include <memory>

class QPushButton;

namespace ui {
class ImageControl;
class LabelControl;
class PictureBox;
} // namespace ui

namespace quorvane {

class ReplaceVerify : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 5835;
    static constexpr int DesignHeight = 4245;
    // The side of a file's picture, twips.
    static constexpr int PictureSide = 1215;

    ReplaceVerify();
    ~ReplaceVerify() override;

    // The caption strip, the icon and the two texts.
    std::unique_ptr<ui::LabelControl> Label3, Label2, Label4;
    std::unique_ptr<ui::ImageControl> MsgIcon;
    std::unique_ptr<ui::LabelControl> MsgText, MsgQuestion;
    // The existing file (ReplaceTargetPath) and the new one (ReplaceSourcePath).
    ui::PictureBox *TargetPicture;
    ui::PictureBox *SourcePicture;
    std::unique_ptr<ui::LabelControl> TargetInfo, SourceInfo;
    // "&Yes" (the default button) and "&No".
    std::array<QPushButton *, 2> MsgButton{};

    void MsgButton_Click(int index);

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void ShowFile(const QString &path, ui::PictureBox *picture, ui::LabelControl &info);
};

} // namespace quorvane
