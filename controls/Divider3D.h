#pragma once
// A vertical 3-D ridge between two panes: two white highlight lines at the
// left edge, a grey and a dark grey shadow line at the right edge, the
// button-face colour between them. Resizing moves the lines back to the
// edges; it has no members, events or stored properties of its own.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <array>
#include <memory>

class Divider3D : public ui::UserControl {
    Q_OBJECT
public:
    explicit Divider3D(QWidget *parent = nullptr);
    ~Divider3D() override;

    // The four lines, left to right.
    static constexpr int LineCount = 4;
    const ui::LineControl &VLine(int index) const { return *m_vline.at(static_cast<size_t>(index)); }

protected:
    void onResize() override;

private:
    std::array<std::unique_ptr<ui::LineControl>, LineCount> m_vline;
};
