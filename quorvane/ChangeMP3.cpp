#include "quorvane/ChangeMP3.h"

#include "common/FormUtilities.h"
#include "common/ProgramServices.h"
#include "common/ProgramVariables.h"
#include "controls/Ciferra.h"
#include "platform/core/FontMap.h"
#include "platform/core/KeyCodes.h"
#include "platform/core/Twips.h"
#include "platform/ui/GraphicControls.h"
#include "quorvane/core/Id3v1Tag.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace quorvane {

namespace {

// A text box selects its whole text as it gets the focus.
class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // After the box's own handling, which places the cursor.
        if (watched == m_box && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_box, [box = m_box] { SelectAllText(box); });
        return false;
    }

private:
    QLineEdit *m_box;
};

} // namespace

ChangeMP3::ChangeMP3()
{
    SetUpFixedWindow(this, QStringLiteral("ChangeMP3"), QStringLiteral(" MP3 Song Title"), ui::border::FixedDialog,
                     DesignWidth, DesignHeight);
    const QFont font = OriginalFont(QStringLiteral("MS Sans Serif"), 8.25);

    const char *captions[] = {"Title:", "Author:", "Album:", "Track:", "Year:", "Style:"};
    const int tops[] = {60, 375, 690, 1005, 1320, 1635};
    for (int i = 0; i < 6; ++i)
        Captions[i] = MakeLabel(60, tops[i] + 45, 600, 240, QString::fromLatin1(captions[i]));

    auto text = [&](const char *name, int top) {
        QLineEdit *box = AddTextBox(this, QString::fromLatin1(name), 660, top, 2775, 285);
        box->setMaxLength(30);
        return box;
    };
    TitleLabel = text("TitleLabel", 60);
    AuthorLabel = text("AuthorLabel", 375);
    AlbumLabel = text("AlbumLabel", 690);
    for (QLineEdit *box : {TitleLabel, AuthorLabel, AlbumLabel})
        box->installEventFilter(new SelectOnFocus(box));

    auto number = [&](const char *name, const char *format, int top, int width) {
        auto *box = new Ciferra(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFormat(QString::fromLatin1(format));
        box->setPositiveOnly(true);
        box->setFont(font);
        box->textBox()->setFont(font);
        PlaceControl(box, 660, top, width, 285);
        return box;
    };
    TrackLabel = number("TrackLabel", "##", 1005, 300);
    YearLabel = number("YearLabel", "####", 1320, 480);

    CategoryLabel = new QComboBox(this);
    CategoryLabel->setObjectName(QStringLiteral("CategoryLabel"));
    CategoryLabel->setEditable(false);
    CategoryLabel->setFont(font);
    CategoryLabel->setMaxVisibleItems(12);
    PlaceControl(CategoryLabel, 660, 1635, 1695, 315);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    PlaceControl(OKButton, 480, 2040, 855, 315);
    PlaceControl(cancelButton, 2160, 2040, 855, 315);
    for (QPushButton *button : {OKButton, cancelButton})
        button->setFont(font);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &ChangeMP3::OKButton_Click);
    connect(cancelButton, &QPushButton::clicked, this, &ChangeMP3::cancelButton_Click);

    setTabOrder(TitleLabel, AuthorLabel);
    setTabOrder(AuthorLabel, AlbumLabel);
    setTabOrder(AlbumLabel, TrackLabel);
    setTabOrder(TrackLabel, YearLabel);
    setTabOrder(YearLabel, CategoryLabel);
    setTabOrder(CategoryLabel, OKButton);
    setTabOrder(OKButton, cancelButton);
}

ChangeMP3::~ChangeMP3() = default;

void ChangeMP3::Form_Load()
{
    PlaceOutOfSight(-6000);
    PaintDialog(this, {OKButton, cancelButton});
    // A list position is the genre number of the tag.
    for (const QString &genre : GenreNames)
        CategoryLabel->addItem(genre);
    CategoryLabel->setCurrentIndex(-1);
    TrackLabel->setValue(0);
    YearLabel->setValue(0);
}

void ChangeMP3::Form_Activate()
{
    ReadTag(FileName);
}

void ChangeMP3::ReadTag(const QString &path)
{
    TitleLabel->setText(QStringLiteral("Unknown"));
    AuthorLabel->setText(QStringLiteral("Unknown"));
    AlbumLabel->clear();
    YearLabel->setValue(0);
    CategoryLabel->setCurrentIndex(-1);
    const std::optional<id3v1::TagFields> tag = id3v1::ReadTag(path);
    if (!tag)
        return;
    TitleLabel->setText(id3v1::StripControlCharacters(tag->title));
    AuthorLabel->setText(id3v1::StripControlCharacters(tag->artist));
    AlbumLabel->setText(id3v1::StripControlCharacters(tag->album));
    YearLabel->setValue(tag->year);
    TrackLabel->setValue(tag->track);
    CategoryLabel->setCurrentIndex(tag->genre);
}

void ChangeMP3::WriteTag(const QString &path)
{
    auto whole = [](double value) {
        return value == std::floor(value) && value >= -1e9 && value <= 1e9 ? int(value) : -1;
    };
    id3v1::TagFields fields;
    fields.title = id3v1::StripControlCharacters(TitleLabel->text());
    fields.artist = id3v1::StripControlCharacters(AuthorLabel->text());
    fields.album = id3v1::StripControlCharacters(AlbumLabel->text());
    fields.year = whole(YearLabel->value());
    fields.track = whole(TrackLabel->value());
    fields.genre = CategoryLabel->currentIndex();
    if (id3v1::WriteTag(path, fields) == id3v1::WriteResult::Failed)
        ShowOwnMessage(QStringLiteral("The file is busy now and cannot be updated"), 48,
                       QStringLiteral("Change MP3 Title"));
}

void ChangeMP3::OKButton_Click()
{
    WriteTag(FileName);
    Unload();
}

void ChangeMP3::cancelButton_Click()
{
    Unload();
}

void ChangeMP3::Form_KeyDown(int &keyCode, int &shift)
{
    if (EnterPressesOkOrCancel(
            this, keyCode, shift, cancelButton, [this] { OKButton_Click(); }, [this] { cancelButton_Click(); }))
        return;
    Services().HandleShortcutKey(this, keyCode, shift, true, false);
}

} // namespace quorvane
