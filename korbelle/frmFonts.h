#pragma once
// The text tool's font list, a drop-down of the main window under the
// tool panel's font button: every font family of the system (private ones
// left out), sorted ignoring case, each row the family's name in the
// standard dialog font, a sample line in the family itself at 12 points and
// a separator. The row under the pointer is highlighted; a click takes the
// family over into the tool panel's font label and the active picture
// window's text, and closes the list. Rows are measured once, when the list
// is first shown or its rows are asked for (a font of every family is
// loaded for that), and drawn in one paint.
#include "platform/ui/PictureBox.h"

#include <QStringList>
#include <functional>
#include <vector>

class QScrollBar;

namespace korbelle {

class frmFonts : public ui::PictureBox {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 165;
    static constexpr int ClientHeight = 207;
    static constexpr int NameHeight = 13;

    struct Row {
        QString name;
        int top = 0;          // the name line's top in the rows' box
        int sampleHeight = 0; // the sample line's height
    };

    // The families listed (the system's by default), in any order.
    explicit frmFonts(const QStringList &families = SystemFontFamilies(), QWidget *parent = nullptr);

    static QStringList SystemFontFamilies();

    const std::vector<Row> &rows() const
    {
        const_cast<frmFonts *>(this)->LayOut();
        return m_rows;
    }
    // Measures the rows and sizes the list to them, once.
    void LayOut();
    // The rows' box (scrolled by moving it up) and the scroll bar.
    QWidget *FontScroll;
    QScrollBar *VScroll1;
    int Highlighted = -1;

    // The row whose name or sample line holds a point of the rows' box, or -1.
    int RowAt(QPoint point) const;
    void HighlightFontRow(int row);
    void ChooseFontRow(int row);
    // The content's height (the last sample line's bottom).
    int ContentHeight() const;
    // Esc in the list (shift 0, or 1 with Shift held).
    std::function<void(int shift)> onEscape;

    // A key in the list or on its rows.
    void ListKey(int keyCode, int shift);

protected:
    int onKeyDown(int keyCode, int shift) override;
    void showEvent(QShowEvent *event) override;

private:
    void Build(QStringList families);
    std::vector<Row> m_rows;
    bool m_laidOut = false;
};

} // namespace korbelle
