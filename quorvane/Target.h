#pragma once
// The target game " Target": a child window of the main window showing the
// selected picture fitted into it, over which a bull's-eye jumps to a new
// place every second. Each click on the picture is a shot that leaves a hole
// in the shown copy (the file is never touched); ten shots make a game,
// counted as "Hits: n of m"; New Game starts again. A picture that cannot
// be read gives the invalid-picture image to play on.
#include "platform/ui/Form.h"
#include "quorvane/core/TargetGame.h"

#include <QImage>
#include <memory>

class QPushButton;
class QTimer;

namespace ui {
class LabelControl;
class PictureBox;
} // namespace ui

namespace quorvane {

class Target : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips, and the bull's-eye's radius, pixels.
    static constexpr int DesignWidth = 6000;
    static constexpr int DesignHeight = 5040;
    static constexpr int BullsEyeRadius = 16;

    Target();
    ~Target() override;

    ui::PictureBox *Picture1;
    std::unique_ptr<ui::LabelControl> ScoreLabel;
    QPushButton *newGameButton;
    QTimer *Timer1;

    // The random source of the places (before the window loads; tests).
    void setRandom(TargetGame::Random random) { m_random = std::move(random); }
    const TargetGame &Game() const { return *m_game; }
    // The picture as loaded, without holes or bull's-eye.
    const QImage &Shown() const { return m_picture; }

    void Timer1_Timer();
    void newGameButton_Click();
    // A shot at x, y pixels of Picture1.
    void Picture1_MouseDown(double x, double y);
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void Draw();

    QImage m_picture;
    TargetGame::Random m_random;
    std::unique_ptr<TargetGame> m_game;
};

} // namespace quorvane
