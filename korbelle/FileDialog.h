#pragma once
// The paint program's open and save dialog as its callers use it: set the
// title, the filter ("description|pattern|..."), the filter entry, the
// folder and the proposed name, show it for opening or saving, then read the
// chosen path (empty after Cancel) and the filter entry. One object a use.
// Until the dialog window exists, its shows say "SaveDialog is not there
// yet." and the name reads empty; tests install fakes with scripted names.
#include <QString>
#include <functional>
#include <memory>

namespace korbelle {

class FileDialog {
public:
    virtual ~FileDialog() = default;

    virtual void setDialogTitle(const QString &title) { m_title = title; }
    // The chosen path: the folder, "/" and the name; empty after Cancel.
    virtual QString FileName() const { return m_fileName; }
    // The name to propose.
    virtual void setFileName(const QString &name) { m_fileName = name; }
    virtual void setInitDir(const QString &folder) { m_folder = folder; }
    virtual void setFilter(const QString &filter) { m_filter = filter; }
    // The filter entry, 0-based (1 selects the second entry).
    virtual int FilterIndex() const { return m_filterIndex; }
    virtual void setFilterIndex(int index) { m_filterIndex = index; }
    // The JPEG compression chosen (setting "JPEGCompression").
    virtual int JPEGCompression() const;
    virtual void ShowOpen();
    virtual void ShowSave();

protected:
    QString m_title, m_fileName, m_folder, m_filter;
    int m_filterIndex = 0;
};

// A new dialog of the kind installed (the stand-in until one is).
std::unique_ptr<FileDialog> NewFileDialog();
// Installs how dialogs are made; an empty function restores the stand-in.
using FileDialogMaker = std::function<std::unique_ptr<FileDialog>()>;
void SetFileDialogMaker(FileDialogMaker maker);

} // namespace korbelle
