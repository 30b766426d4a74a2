#pragma once
// Program services for tests whose only part is the shared key handler:
// it records each key it is handed as "<window> <code> <shift> <unload on
// F2> <refresh tree>", e.g. "AlbumSelect 27 0 1 0".
#include "common/ProgramServices.h"

#include <QStringList>
#include <QWidget>

namespace support {

class RecordedKeys : public ProgramServices {
public:
    RecordedKeys() { SetProgramServices(this); }
    ~RecordedKeys() override { SetProgramServices(nullptr); }
    RecordedKeys(const RecordedKeys &) = delete;
    RecordedKeys &operator=(const RecordedKeys &) = delete;

    void HandleShortcutKey(QWidget *window, int keyCode, int shift, bool unloadOnF2, bool refreshTree) override
    {
        keys << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(window ? window->objectName() : QString())
                    .arg(keyCode)
                    .arg(shift)
                    .arg(int(unloadOnF2))
                    .arg(int(refreshTree));
    }

    QStringList keys;
};

} // namespace support
