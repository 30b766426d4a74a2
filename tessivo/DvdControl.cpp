#include "tessivo/DvdControl.h"

#include <QWidget>

namespace tessivo {

DvdControl::~DvdControl() = default;

namespace {

// No DVD playing here: the picture stays black and every disc fails its check.
class NoDvdControl : public DvdControl {
public:
    QWidget *picture() override
    {
        if (!m_picture)
            m_picture = std::make_unique<QWidget>();
        return m_picture.get();
    }
    bool open(const QString &) override { return false; }
    bool Play() override { return false; }
    bool Pause() override { return false; }
    bool Stop() override { return false; }
    bool PlayBackwards(double) override { return false; }
    bool PlayForwards(double) override { return false; }
    bool ShowMenu(int) override { return false; }
    bool setFullScreenMode(bool) override { return false; }
    bool SelectUpperButton() override { return false; }
    bool SelectLowerButton() override { return false; }
    bool SelectLeftButton() override { return false; }
    bool SelectRightButton() override { return false; }
    bool PlayNextChapter() override { return false; }
    bool PlayPrevChapter() override { return false; }
    bool Eject() override { return false; }
    bool Step(int) override { return false; }
    std::optional<int> PlayState() override { return std::nullopt; }
    std::optional<int> CurrentTitle() override { return std::nullopt; }
    std::optional<int> CurrentChapter() override { return std::nullopt; }
    std::optional<QString> CurrentTime() override { return std::nullopt; }
    std::optional<QString> TotalTitleTime() override { return std::nullopt; }
    std::optional<QString> DVDUniqueID() override { return std::nullopt; }

private:
    std::unique_ptr<QWidget> m_picture;
};

DvdControlMaker &maker()
{
    static DvdControlMaker m;
    return m;
}

} // namespace

void SetDvdControlMaker(DvdControlMaker m)
{
    maker() = std::move(m);
}

std::unique_ptr<DvdControl> MakeDvdControl()
{
    if (maker())
        if (std::unique_ptr<DvdControl> control = maker()())
            return control;
    return std::make_unique<NoDvdControl>();
}

} // namespace tessivo
