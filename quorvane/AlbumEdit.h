#pragma once
// The album editor " Album Editor": a child window of the main window in
// which the user finds media files in a folder (and its subfolders) and puts
// them into an album of the data file: one chosen from AlbumName (its
// entries replaced) or a new one (Save New). AlbumIDList holds the keys of
// AlbumName's entries, position by position; CurrentAlbumID is the album
// being edited (0: a new one). Closing with changes asks whether to save.
#include "controls/BalloonTips.h"
#include "platform/ui/Form.h"

#include <QStringList>
#include <memory>

class ExplorerTreeView;
class QCheckBox;
class QComboBox;
class QPushButton;
class SearchResultList;

namespace ui {
class LabelControl;
}

namespace quorvane {

class AlbumEdit : public ui::Form {
    Q_OBJECT
public:
    // Client size, twips.
    static constexpr int DesignWidth = 8400;
    static constexpr int DesignHeight = 6000;
    // The most files an album holds.
    static constexpr int MaxAlbumFiles = 32767;

    AlbumEdit();
    ~AlbumEdit() override;

    // ---- Controls. The album chooser sets AlbumName and replaceButton
    // directly for a new album.
    std::unique_ptr<ui::LabelControl> Label1, Label2, Label3, Label4, Label5, FoundCount, AlbumCount;
    QComboBox *AlbumName;
    QCheckBox *PreventDuplicates;
    ExplorerTreeView *FolderTree;
    QComboBox *FileType;
    QCheckBox *SearchSubfolders;
    QPushButton *searchButton;
    SearchResultList *FoundList;
    QPushButton *addButton, *addAllButton, *removeButton, *clearButton;
    SearchResultList *AlbumList;
    QPushButton *replaceButton, *saveButton, *exitButton;
    BalloonTips BalloonOCX;

    // The full paths behind FoundList (sorted ignoring case) and AlbumList
    // (in album order), line by line.
    QStringList FoundFiles;
    QStringList AlbumFiles;

    // Something was changed since the album was loaded or saved.
    bool Changed() const { return m_changed; }
    // The album being edited; 0 for none.
    int AlbumID() const { return m_albumId; }
    bool Searching() const { return m_searching; }

    // Top 0, centred across the main window.
    void PositionForm();

    void Form_Activate() override;
    void AlbumName_Click(int index);
    void PreventDuplicates_Click();
    void SearchSubfolders_Click();
    void searchButton_Click();
    void addButton_Click();
    void addAllButton_Click();
    void removeButton_Click();
    void clearButton_Click();
    // Answer whether the album was saved.
    bool replaceButton_Click();
    bool saveButton_Click();
    void exitButton_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;
    void Form_Unload(int &cancel) override;
    void Form_KeyDown(int &keyCode, int &shift) override;

private:
    void AddBalloonHelp();
    // Shows the album `id` (0: none) with its name, option and entries.
    void LoadAlbum(int id);
    // Fills AlbumName with the albums by name and selects `id`.
    bool FillAlbumNames(int id);
    void SelectAlbumName(int id, const QString &text);
    // Saves into the album `id` (0: a new one): true when saved.
    bool SaveAlbum(int id);
    // Replace with an album chosen, else Save New.
    bool SaveChanges();
    // Appends files to the album, leaving out listed ones while duplicates
    // are prevented, never beyond MaxAlbumFiles.
    void AddFiles(const QStringList &files);
    void DropRepeats();
    void ShowFound();
    void ShowAlbumFiles();
    void MarkChanged();
    void SetChanged(bool changed);
    QString SearchPatterns() const;
    QList<int> SelectedRows(const SearchResultList *list) const;

    QString m_name; // the name as edited, kept while another album is chosen
    int m_albumId = 0;
    bool m_changed = false;
    bool m_filling = false;
    bool m_searching = false;
    bool m_balloonHelpShown = false;
    bool m_ownerClosing = false;
    bool m_revealFolder = true;
};

} // namespace quorvane
