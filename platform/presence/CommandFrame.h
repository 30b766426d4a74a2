#pragma once
// The requests a program sends to the owner of a caption, as bytes on the
// owner's socket: one line ("exists", "forward", "activate"), or a command
// handed over to it:
//
//   command <id> <length>\n
//   <length> bytes: the command's bytes, no NUL
//
// A command is UTF-8 text as a rule, but a file name in it is the name's own
// bytes, whatever they are (platform/files/FileNames.h): the owner opens the
// very file the sender was given.
//
// <id> is 1 to MaxCommandIdLength letters and digits, chosen at random by the
// sending process; a frame sent again with the same id (the sender did not
// hear the answer) is answered but not acted on twice. <length> is a decimal
// number without sign or leading zeros, at most MaxCommandBytes.
//
// Qt Core only, so that a fuzz target can feed it bytes.
#include <QByteArray>
#include <QString>

namespace presence {

constexpr qsizetype MaxRequestLineLength = 64;
constexpr qsizetype MaxCommandIdLength = 40;
constexpr qsizetype MaxCommandBytes = 32 * 1024;

bool ValidCommandId(const QByteArray &id);

// The whole frame of a command; empty when the id is not valid or the text
// is longer than MaxCommandBytes as bytes or holds a NUL.
QByteArray CommandFrame(const QByteArray &id, const QString &text);

// Reads one request as its bytes arrive, in pieces of any size.
class RequestReader {
public:
    enum class State {
        Incomplete, // more bytes are needed
        Line,       // a one-line request: line()
        Command,    // a whole command: commandId(), commandText()
        Refused,    // a frame that cannot be taken: refusal()
    };

    // Adds bytes and answers the state. A request that is complete stays as
    // it is, but for bytes beyond a command's length, which refuse it.
    State feed(const QByteArray &bytes);
    State state() const { return m_state; }

    const QByteArray &line() const { return m_line; }
    const QByteArray &commandId() const { return m_id; }
    const QString &commandText() const { return m_text; }
    // Why the frame was refused, for the log (never the frame's content).
    const char *refusal() const { return m_refusal; }

private:
    State refuse(const char *why);
    State readHeader();
    State readPayload();

    QByteArray m_buffer;
    QByteArray m_line;
    QByteArray m_id;
    QString m_text;
    qsizetype m_length = -1; // the payload's length once the header is read
    const char *m_refusal = "";
    State m_state = State::Incomplete;
};

} // namespace presence
