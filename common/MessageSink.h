#pragma once
// Where the shared routines send a message for the user. The program's
// enhanced message box takes them once it exists; until one is installed a
// message goes to the standard error output and is answered with OK (1).
#include <QString>

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows `prompt` with the buttons-and-icon code `buttons` and answers the
    // button chosen (1 OK, 2 Cancel, ... 7 No; 0 when a count-down ran out).
    virtual int ShowMessage(const QString &prompt, int buttons, const QString &title) = 0;
};

// Installs the sink (not owned); null returns to the standard error output.
void SetMessageSink(MessageSink *sink);

// Shows a message through the installed sink and answers its button.
int ShowMessage(const QString &prompt, int buttons = 0, const QString &title = QString());
