#pragma once
// The text tool's font-style list, a drop-down of the main window under the
// tool panel's style button: " Normal", " Bold", " Italic", " Bold Italic",
// each row shown in its style. The row under the pointer is highlighted; a
// click takes the style over into the tool panel's style label and the
// active picture window's text, and closes the list.
#include "platform/ui/PictureBox.h"

#include <QString>
#include <array>
#include <functional>

namespace korbelle {

class frmFontStyle : public ui::PictureBox {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 113;
    static constexpr int ClientHeight = 50;
    static constexpr int RowHeight = 13;
    static constexpr int RowPitch = 12;

    struct Style {
        const char *caption;
        bool bold, italic;
    };
    static constexpr std::array<Style, 4> Styles{{
        {" Normal", false, false},
        {" Bold", true, false},
        {" Italic", false, true},
        {" Bold Italic", true, true},
    }};

    explicit frmFontStyle(QWidget *parent = nullptr);

    int Highlighted = 0;
    // Which rows show the highlight colours now.
    std::array<bool, 4> Lit{};

    int RowAt(QPoint point) const;
    void HighlightRow(int row);
    void ChooseRow(int row);
    std::function<void(int shift)> onEscape;

protected:
    void onMouseMove(int button, int shift, double x, double y) override;
    void onMouseDown(int button, int shift, double x, double y) override;
    int onKeyDown(int keyCode, int shift) override;
    void showEvent(QShowEvent *event) override;

private:
    void Draw();
    bool m_drawn = false;
};

} // namespace korbelle
