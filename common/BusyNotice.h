#pragma once
// The common shape of the small notices that tell the user a longer step is
// under way: a window without border or caption, 750 twips high inside,
// painted white to black, with one red line of text; placed against the
// window whose work it announces. The caller loads and shows it before the
// step and unloads it after.
#include "platform/ui/Form.h"

#include <QPointer>
#include <QSize>
#include <memory>

namespace ui {
class LabelControl;
}

class BusyNotice : public ui::Form {
    Q_OBJECT
public:
    // The window a notice is placed against.
    enum class Reference { MainForm, Thumbnails };

    struct Design {
        int innerWidth; // twips
        const char *text;
        int labelLeft;
        int labelWidth;
        Reference reference;
        int raise; // twips above the centre
    };

    explicit BusyNotice(const Design &design);
    ~BusyNotice() override;

    // Places the notice centred over the given window instead of its
    // design's reference (before Load); null returns to the design's.
    void setReferenceWindow(ui::Form *window) { m_given = window; }

    std::unique_ptr<ui::LabelControl> Label1;

    static constexpr int InnerHeight = 750;

protected:
    void Form_Load() override;

private:
    Design m_design;
    QPointer<ui::Form> m_given;
};
