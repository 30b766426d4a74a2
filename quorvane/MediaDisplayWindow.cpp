#include "quorvane/MediaDisplayWindow.h"

#include "common/FormUtilities.h"
#include "common/ProgramVariables.h"
#include "controls/AudioVideoPlayer.h"
#include "controls/NewSlider.h"
#include "platform/core/Twips.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace quorvane {

MediaDisplayWindow::MediaDisplayWindow(int tab, const QString &name, const QString &caption, const QString &playerName)
    : DisplayWindow(tab, name, caption)
{
    double left = 45;
    for (auto [button, buttonName, buttonCaption] :
         {std::tuple{&playButton, "playButton", "Play"}, std::tuple{&pauseButton, "pauseButton", "Pause"},
          std::tuple{&stopButton, "stopButton", "Stop"}}) {
        *button = AddRowButton(QString::fromLatin1(buttonName), QString::fromLatin1(buttonCaption), left, TransportTop);
        left += twips::fromPixelsX((*button)->width()) + RowGap;
    }
    connect(playButton, &QPushButton::clicked, this, &MediaDisplayWindow::playButton_Click);
    connect(pauseButton, &QPushButton::clicked, this, &MediaDisplayWindow::pauseButton_Click);
    connect(stopButton, &QPushButton::clicked, this, &MediaDisplayWindow::stopButton_Click);

    Slider1 = new NewSlider(this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->initNew();
    Slider1->setShowBorder(false);
    Slider1->setBackColor(MediumGrey);
    Slider1->moveUnits(left + 2 * RowGap, TransportTop + 15, std::max(1500.0, RowWidth() - left - 2 * RowGap), 315);
    Slider1->Changed.connect([this](int) { SeekToSlider(); });
    Slider1->ValueSet.connect([this](int) { SeekToSlider(); });

    m_player = new AudioVideoPlayer(this);
    m_player->setObjectName(playerName);
    m_player->initNew();
    m_player->setMinimumWidth(3000);
    m_player->moveUnits(Margin, PlayerTop, 3000, 1500);

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &MediaDisplayWindow::Timer1_Timer);
}

MediaDisplayWindow::~MediaDisplayWindow() = default;

void MediaDisplayWindow::ShowFile()
{
    Timer1->stop();
    m_sliderUpdating = true;
    Slider1->setValue(0);
    m_sliderUpdating = false;
    // A FIFO or a folder under a media name is never handed to the player.
    bool playable = !FileName.isEmpty() && QFileInfo(FileName).isFile();
    if (playable) {
        playable = m_player->setFileName(FileName);
    } else {
        m_player->ClosePlayer();
        m_player->Play(); // says "File not loaded"
    }
    if (playable) {
        Slider1->setMax(std::max(1, m_player->Duration()));
        m_player->Play();
        Timer1->start();
    }
    for (QPushButton *button : {playButton, pauseButton, stopButton})
        button->setEnabled(playable);
    Slider1->setEnabled(playable);
    FileLoaded(playable);
}

void MediaDisplayWindow::CloseFile()
{
    Timer1->stop();
    m_player->StopPlay();
    m_player->ClosePlayer();
}

void MediaDisplayWindow::playButton_Click()
{
    m_player->Play();
    Timer1->start();
}

void MediaDisplayWindow::pauseButton_Click()
{
    m_player->Pause();
}

void MediaDisplayWindow::stopButton_Click()
{
    Timer1->stop();
    m_player->StopPlay();
    m_sliderUpdating = true;
    Slider1->setValue(0);
    m_sliderUpdating = false;
}

void MediaDisplayWindow::Timer1_Timer()
{
    if (Slider1->Scrolling())
        return;
    m_sliderUpdating = true;
    Slider1->setValue(m_player->CurrentPosition());
    m_sliderUpdating = false;
}

void MediaDisplayWindow::SeekToSlider()
{
    if (!m_sliderUpdating)
        m_player->setCurrentPosition(Slider1->value());
}

} // namespace quorvane
