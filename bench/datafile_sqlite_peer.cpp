// The like-for-like peer of datafile_bench: the same save and read of a
// playlist as the data file's writer and reader, through the plain SQLite C
// API in this process, on an unencrypted file with the same tables, journal
// mode, synchronous setting and page size. It is a program of its own
// because SQLCipher (an older SQLite under the same symbol names) must not
// be linked into one program with the system's SQLite. Built on SQLCipher's
// header and library instead (datafile_sqlcipher_peer), it runs the same
// work on SQLCipher's SQLite without a key.
//
//   datafile_sqlite_peer FILE SCHEMA ENTRIES SYNCHRONOUS PAGE_SIZE [PATHS]
//
// PATHS, when given, is a file of the entries' paths, one a line (the first
// ENTRIES of them); otherwise the paths are datafile_bench's.
//
// Makes FILE anew and prints "sqlite <version>"; then runs one round for
// every line read on its input and prints "<save ms> <read ms>" for it, so
// that the benchmark can let its rounds take turns with its own. Ends at
// the end of its input.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The same paths as datafile_bench's.
std::string entryPath(int i)
{
    char path[160];
    std::snprintf(path, sizeof path, "/home/user/Music/Album %04d/Track %05d - A song title of usual length.mp3",
                  i / 12, i);
    return path;
}

struct Entry {
    std::string file;
    bool selected;
    int row;
};

bool exec(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "datafile_sqlite_peer: %s\n", error ? error : "failed");
    sqlite3_free(error);
    return false;
}

sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "datafile_sqlite_peer: %s\n", sqlite3_errmsg(db));
        sqlite3_finalize(stmt);
        return nullptr;
    }
    return stmt;
}

// As the writer saves a list: in one transaction, the list's header looked
// up, its old entries deleted, one prepared insert bound for every entry.
bool save(sqlite3 *db, int list, const std::vector<Entry> &entries)
{
    if (!exec(db, "BEGIN IMMEDIATE"))
        return false;
    bool ok = false;
    sqlite3_stmt *header = prepare(db, "SELECT 1 FROM PlaylistHeader WHERE PlaylistID = ?");
    sqlite3_stmt *clear = prepare(db, "DELETE FROM PlaylistFiles WHERE PlaylistID = ?");
    sqlite3_stmt *insert = prepare(
        db, "INSERT INTO PlaylistFiles (PlaylistID, PlaylistRow, PlaylistFile, PlaylistSelected) VALUES (?, ?, ?, ?)");
    if (header && clear && insert) {
        sqlite3_bind_int(header, 1, list);
        sqlite3_bind_int(clear, 1, list);
        ok = sqlite3_step(header) == SQLITE_ROW && sqlite3_step(clear) == SQLITE_DONE;
        for (std::size_t i = 0; ok && i < entries.size(); ++i) {
            sqlite3_reset(insert);
            sqlite3_bind_int(insert, 1, list);
            sqlite3_bind_int(insert, 2, entries[i].row);
            sqlite3_bind_text(insert, 3, entries[i].file.data(), static_cast<int>(entries[i].file.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, entries[i].selected ? 1 : 0);
            ok = sqlite3_step(insert) == SQLITE_DONE;
        }
    }
    sqlite3_finalize(header);
    sqlite3_finalize(clear);
    sqlite3_finalize(insert);
    return exec(db, ok ? "COMMIT" : "ROLLBACK") && ok;
}

// As the reader reads a list back: every entry, in row order, copied out.
std::vector<Entry> read(sqlite3 *db, int list)
{
    std::vector<Entry> entries;
    sqlite3_stmt *query = prepare(db, "SELECT PlaylistSelected, PlaylistFile, PlaylistRow FROM PlaylistFiles "
                                      "WHERE PlaylistID = ? ORDER BY PlaylistRow, rowid");
    if (!query)
        return entries;
    sqlite3_bind_int(query, 1, list);
    while (sqlite3_step(query) == SQLITE_ROW) {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(query, 1));
        entries.push_back({std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(query, 1))),
                           sqlite3_column_int(query, 0) != 0, sqlite3_column_int(query, 2)});
    }
    sqlite3_finalize(query);
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: datafile_sqlite_peer FILE SCHEMA ENTRIES SYNCHRONOUS PAGE_SIZE [PATHS]\n");
        return 2;
    }
    const std::string file = argv[1];
    const int count = std::atoi(argv[3]);
    const int synchronous = std::atoi(argv[4]), pageSize = std::atoi(argv[5]);
    std::ifstream schemaFile(argv[2]);
    std::stringstream schema;
    schema << schemaFile.rdbuf();
    if (!schemaFile || count <= 0)
        return 2;

    for (const char *suffix : {"", "-wal", "-shm"})
        std::remove((file + suffix).c_str());
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return 1;
    const bool made = exec(db, "PRAGMA page_size=" + std::to_string(pageSize)) && exec(db, schema.str())
                      && exec(db, "PRAGMA journal_mode=WAL")
                      && exec(db, "PRAGMA synchronous=" + std::to_string(synchronous))
                      && exec(db, "INSERT INTO PlaylistHeader (PlaylistName, PlaylistType) VALUES ('bench', 'A')");
    if (!made) {
        sqlite3_close(db);
        return 1;
    }
    const int list = static_cast<int>(sqlite3_last_insert_rowid(db));

    std::vector<Entry> entries;
    std::ifstream paths;
    if (argc == 7)
        paths.open(argv[6]);
    for (int i = 0; i < count; ++i) {
        std::string path;
        if (argc == 7 && !std::getline(paths, path))
            return 2;
        entries.push_back({argc == 7 ? path : entryPath(i), false, i + 1});
    }
    std::printf("sqlite %s\n", sqlite3_libversion());
    std::fflush(stdout);
    int status = 0;
    for (std::string line; status == 0 && std::getline(std::cin, line);) {
        auto start = Clock::now();
        if (!save(db, list, entries)) {
            status = 1;
            break;
        }
        const double saveMs = millisecondsSince(start);
        start = Clock::now();
        const std::vector<Entry> back = read(db, list);
        const double readMs = millisecondsSince(start);
        if (back.size() != entries.size() || back.back().file != entries.back().file) {
            std::fprintf(stderr, "datafile_sqlite_peer: read back %zu entries\n", back.size());
            status = 1;
            break;
        }
        std::printf("%.2f %.2f\n", saveMs, readMs);
        std::fflush(stdout);
    }
    sqlite3_close(db);
    return status;
}
