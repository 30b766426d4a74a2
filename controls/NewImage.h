#pragma once
// The picture cell of the thumbnail browser: shows one thumbnail stretched
// to the cell, remembers the file it shows, can show the picture for a
// deleted file, and passes clicks, keys and mouse actions to its host.
#include "platform/ui/GraphicControls.h"
#include "platform/ui/UserControl.h"

#include <QCursor>
#include <memory>

class NewImage : public ui::UserControl {
    Q_OBJECT
public:
    explicit NewImage(QWidget *parent = nullptr);
    ~NewImage() override;

    // Any value but 0 gives the cell the custom pointer; reads 1 while the
    // cell has any pointer but the default one.
    int MousePointer() const { return m_pointerCode != 0 ? 1 : 0; }
    void setMousePointer(int mPointer);
    void setImage(const QImage &mImage);
    // The file last given to LoadFile (a path, not a picture).
    QString Picture() const { return m_loadedFile; }
    qint32 hwnd() const { return static_cast<qint32>(windowId()); }

    // Shows what is drawn in `iPic` for the file `iFile`; an empty path empties the cell.
    void LoadFile(const QString &iFile, const ui::SurfaceWidget *iPic);
    // Shows the picture for a deleted file; the file name stays.
    void LoadDeleted();
    void Refresh();
    void Cls();

    // The pointer code the cell carries (99 the custom pointer) and the picture it shows.
    int pointerCode() const { return m_pointerCode; }
    const QImage &shownPicture() const;

    // The custom pointer: 32 x 32, hot spot at column 12, row 1.
    static QCursor CustomPointer();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) const override;
    void onResize() override;

private:
    void applyPointer(int code);

    std::unique_ptr<ui::ImageControl> m_image1;
    QString m_mouseIconText;
    QString m_loadedFile;
    int m_pointerCode = 0;
};
