#pragma once
// The paint tools' tests: a picture document wired to the real engine as the
// picture window wires it, a fake shell answering the crop question, drags
// through view or picture pixels, and the selection lifted with the select
// tool. Header only: the tests link the paint core themselves.
#include "korbelle/core/DrawingState.h"
#include "korbelle/core/Engine.h"
#include "korbelle/core/PaintShell.h"
#include "korbelle/core/PictureDocument.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace support {

using korbelle::PaintShell;
using korbelle::PictureDocument;

inline constexpr Colour White = RGB(255, 255, 255);
inline constexpr Colour Fore = RGB(200, 0, 0);
inline constexpr Colour Back = RGB(0, 0, 220);

class FakeShell : public PaintShell {
public:
    QList<int> answers; // the crop question's answers, in order
    QStringList asked;
    QList<QPointF> realigned;
    int MsgBox(const QString &prompt, int buttons, const QString &title) override
    {
        asked << prompt + QStringLiteral(" | ") + title + QStringLiteral(" | ") + QString::number(buttons);
        return answers.isEmpty() ? 2 : answers.takeFirst();
    }
    void RealignZoom(PictureDocument &, double x, double y) override { realigned << QPointF(x, y); }
};

class PaintToolsTest : public ::testing::Test {
protected:
    PictureDocument doc;
    FakeShell shell;

    void SetUp() override
    {
        korbelle::Drawing().SelColor = {Fore, Back};
        korbelle::SetPaintShell(&shell);
        blank({200, 200});
        doc.engine = [](PictureDocument &d, qint16 &x, qint16 &y, double &zoom, bool &drawing) {
            korbelle::PaintAreaMouse(d, x, y, zoom, drawing);
        };
    }
    void TearDown() override { korbelle::SetPaintShell(nullptr); }

    void blank(QSize size, Colour c = White) { ASSERT_TRUE(doc.newPicture(size, c)); }
    void zoom(double z)
    {
        doc.ZoomFactor = z;
        doc.FitPaintAreaToZoom();
        doc.RealignFrames();
    }
    void use(int tool) { korbelle::Drawing().CurrentTool = qint16(tool); }
    // A drag through view pixels (the first the press, the last the release).
    void drag(std::initializer_list<QPoint> points, int button = 1)
    {
        const QPoint *p = points.begin();
        doc.paintAreaMouseDown(button, p->x(), p->y());
        for (++p; p != points.end() - 1 && points.size() > 1; ++p)
            doc.paintAreaMouseMove(p->x(), p->y());
        const QPoint last = *(points.end() - 1);
        if (points.size() > 1)
            doc.paintAreaMouseMove(last.x(), last.y());
        doc.paintAreaMouseUp(button, last.x(), last.y());
    }
    // A drag in picture pixels at any zoom (the centre of each pixel's block).
    void dragPixels(std::initializer_list<QPoint> pixels, int button = 1)
    {
        const int k = int(doc.ZoomFactor / 100);
        QList<QPoint> view;
        for (const QPoint &p : pixels)
            view << p * k + QPoint(k / 2, k / 2);
        const QPoint first = view.first(), last = view.last();
        doc.paintAreaMouseDown(button, first.x(), first.y());
        for (const QPoint &v : view.mid(1))
            doc.paintAreaMouseMove(v.x(), v.y());
        doc.paintAreaMouseUp(button, last.x(), last.y());
    }
    // A selection lifted from `rect` (picture pixels) with the select tool.
    void select(QRect rect)
    {
        use(korbelle::tool::SelectArea);
        dragPixels({rect.topLeft(), rect.topLeft() + QPoint(rect.width(), rect.height())});
        ASSERT_TRUE(doc.SelectArea.shown);
        ASSERT_EQ(doc.BufferSelectedRect, rect);
    }
    QImage picture() const { return doc.Buffer.image().copy(); }
};

// The picture with `rect` filled in one colour.
inline QImage WithBlock(QImage image, QRect rect, QRgb colour)
{
    for (int y = std::max(rect.top(), 0); y <= std::min(rect.bottom(), image.height() - 1); ++y)
        for (int x = std::max(rect.left(), 0); x <= std::min(rect.right(), image.width() - 1); ++x)
            image.setPixel(x, y, colour);
    return image;
}

} // namespace support
