#pragma once
// The hand-over window "KorbelleMonitor": it has no controls and is never
// shown. Later starts hand it their command (the path of a picture, or
// nothing); it queues each from the moment the program answers for its
// caption and, once the main window's load lets it go, opens them one
// after the other, in the order they came, each once: the picture in a new
// picture window captioned "<path> - 100%", nothing for an empty command.
// Every command shows the main window, restored when it was minimised.
#include "common/CommandQueue.h"
#include "platform/presence/Presence.h"
#include "platform/ui/Form.h"

#include <QString>

namespace korbelle {

class frmMonitor : public ui::Form {
    Q_OBJECT
public:
    frmMonitor();
    ~frmMonitor() override;

    // A command handed over by a later start: queued (and run in turn), or
    // Closing once the program is ending.
    presence::HandOverAnswer takeCommand(const QString &command);
    // Runs this start's own command and then what came meanwhile; from now
    // on each new command runs as it comes.
    void Start(const QString &ownCommand);
    CommandQueue &commandQueue() { return m_queue; }

    // The hand-over of one command: what the window's activation did with
    // the setting "CommandLine2", with the command in its place.
    void Form_Activate() override;

protected:
    void Form_Load() override;
    void Form_QueryUnload(int &cancel, int unloadMode) override;

private:
    void Dispatch(const QString &command);
    // Opens CommandPicturePath in a new picture window; answers what came of it.
    QString OpenCommandPicture();

    CommandQueue m_queue;
    // The command being run, for the dispatch log.
    QString m_dispatching;
};

} // namespace korbelle
