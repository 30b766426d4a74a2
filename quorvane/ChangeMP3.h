#pragma once
// The MP3 tag editor " MP3 Song Title": title, artist, album, track, year
// and genre of the ID3v1 tag of one file. Every activation reads the tag
// afresh; OK writes it back (appending a tag to a file without one) and
// closes, as do Cancel, Esc, F2 and the activation of another window.
#include "quorvane/PopupDialog.h"

#include <QString>
#include <array>
#include <memory>

class Ciferra;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {
class LabelControl;
}

namespace quorvane {

class ChangeMP3 : public PopupDialog {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 3510;
    static constexpr int DesignHeight = 2445;

    ChangeMP3();
    ~ChangeMP3() override;

    // The file to edit, set by the opener before the dialog shows; both
    // names are one field.
    QString FileName;
    QString &MP3File = FileName;

    QLineEdit *TitleLabel, *AuthorLabel, *AlbumLabel;
    Ciferra *TrackLabel, *YearLabel;
    QComboBox *CategoryLabel;
    QPushButton *OKButton, *cancelButton;
    // The captions "Title:", "Author:", "Album:", "Track:", "Year:", "Style:".
    std::array<std::unique_ptr<ui::LabelControl>, 6> Captions;

    void Form_Activate() override;
    void OKButton_Click();
    void cancelButton_Click();

protected:
    void Form_Load() override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void ReadTag(const QString &path);
    void WriteTag(const QString &path);
};

} // namespace quorvane
