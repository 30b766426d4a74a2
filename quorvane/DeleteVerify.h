#pragma once
// The delete confirmation " Delete Media File": asks whether to delete a
// file and how (to the Trash, completely, or wiped), without a title bar of
// its own, centred on the main window. Yes stores the chosen way in
// "DeleteOption" and answers 6, No answers 7 and keeps the stored way, Esc
// answers 2; the answer goes to ConfirmAnswer as the dialog closes. Closed
// any other way it leaves ConfirmAnswer as it found it (ConfirmDelete
// counts that as No).
#include "platform/ui/Form.h"

#include <QImage>
#include <array>
#include <memory>

class QPushButton;
class QRadioButton;

namespace ui {
class ImageControl;
class LabelControl;
} // namespace ui

namespace quorvane {

class DeleteVerify : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 4035;
    static constexpr int DesignHeight = 2415;

    DeleteVerify();
    ~DeleteVerify() override;

    // The caption strip, the question and its icon.
    std::unique_ptr<ui::LabelControl> Label3;
    std::unique_ptr<ui::LabelControl> Label2;
    std::unique_ptr<ui::LabelControl> Label4;
    std::unique_ptr<ui::ImageControl> MsgIcon;
    std::unique_ptr<ui::LabelControl> MsgText;
    std::unique_ptr<ui::LabelControl> Label1;
    // The ways to delete, by the "DeleteOption" value each stands for.
    std::array<QRadioButton *, 3> dOption{};
    // "&Yes" (the default button) and "&No".
    std::array<QPushButton *, 2> MsgButton{};

    void Form_Activate() override;
    void MsgButton_Click(int index);

    // The question-mark icon: a white question mark on a green disc.
    static QImage QuestionIcon();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;
};

} // namespace quorvane
