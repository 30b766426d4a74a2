#pragma once
// One of the suite's programs run for real by an end-to-end test: the
// executable copied into a test's program folder (the programs find their
// files beside themselves), started offscreen with the test's XDG folders
// and with its messages written to a log instead of shown.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

namespace support {

class ProgramProcess {
public:
    // `executable` is the built program; `programFolder` receives its copy.
    ProgramProcess(const QString &executable, const QString &programFolder);
    ~ProgramProcess(); // a program still running is killed

    // Where the program starts from (the temporary folder unless set); the
    // relative paths of its arguments are relative to it.
    void setWorkingDirectory(const QString &folder) { m_workingDirectory = folder; }
    // A variable of the program's environment, set after the defaults above;
    // an empty value removes it.
    void setEnvironmentValue(const QString &name, const QString &value) { m_environment.insert(name, value); }
    // The program shows its messages in its own boxes instead of logging them.
    void showMessages();
    // Each variable of `values` set so (a sound server's client environment, say).
    void addEnvironment(const QProcessEnvironment &values)
    {
        for (const QString &name : values.keys())
            setEnvironmentValue(name, values.value(name));
    }

    // Starts the copy; false when it could not be copied or started.
    bool start(const QStringList &arguments = {});
    // Waits for the end; false when it did not end within `timeoutMs`.
    bool waitForExit(int timeoutMs = 30000);
    // Sends a signal (SIGTERM, SIGHUP, SIGINT) to the running program.
    void signal(int signalNumber);
    bool running() const;
    // The running program's process id (0 when it does not run).
    qint64 processId() const { return m_process.processId(); }
    // The exit code; -1 when it crashed or was killed.
    int exitCode() const;

    // The messages the program showed, one "title<TAB>text" each.
    QStringList messages() const;
    QString messageLogPath() const { return m_logPath; }
    QString executablePath() const { return m_copy; }
    // What the program wrote to its standard error output, and as lines
    // (its log lines among them).
    QByteArray errorOutput();
    QStringList errorLines();
    // Lets events run until the program has written the line (whole), or
    // `timeoutMs` have passed; answers whether it had.
    bool waitForErrorLine(const QString &line, int timeoutMs = 20000);
    // Whether it ended within `timeoutMs` with this exit code.
    bool endsWith(int exitCode, int timeoutMs = 20000);

private:
    QString m_executable;
    QString m_copy;
    QString m_logPath;
    QString m_workingDirectory;
    QProcessEnvironment m_environment;
    QProcess m_process;
    QByteArray m_errors;
};

// Starts of one program at once, of which one is to own it: waits until
// all but one have ended and answers that one; null when that did not
// happen within `timeoutMs`.
ProgramProcess *TheOneLeftRunning(const std::vector<ProgramProcess *> &starts, int timeoutMs = 30000);

} // namespace support
