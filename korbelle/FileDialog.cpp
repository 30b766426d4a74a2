#include "korbelle/FileDialog.h"

#include "common/MessageSink.h"
#include "common/SettingValues.h"
#include "platform/settings/SettingKeys.h"

namespace korbelle {

namespace {
FileDialogMaker installed;
} // namespace

int FileDialog::JPEGCompression() const
{
    return SettingWholeNumber(keys::JPEGCompression, 65);
}

void FileDialog::ShowOpen()
{
    ShowMessage(QStringLiteral("SaveDialog is not there yet."));
    m_fileName.clear();
}

void FileDialog::ShowSave()
{
    ShowMessage(QStringLiteral("SaveDialog is not there yet."));
    m_fileName.clear();
}

std::unique_ptr<FileDialog> NewFileDialog()
{
    if (installed) {
        if (std::unique_ptr<FileDialog> made = installed())
            return made;
    }
    return std::make_unique<FileDialog>();
}

void SetFileDialogMaker(FileDialogMaker maker)
{
    installed = std::move(maker);
}

} // namespace korbelle
